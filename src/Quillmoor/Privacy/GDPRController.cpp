#include "Quillmoor/Privacy/GDPRController.h"

#include <stdexcept>
#include <utility>

#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Privacy/GDPRUIRoot.h"
#include "Quillmoor/Privacy/GDPRUIRootHandle.h"
#include "Quillmoor/UI/Core/IUIAnalyticsController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Privacy {

GDPRController::GDPRController(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                               std::shared_ptr<UI::IUIAnalyticsController> uiAnalyticsController)
    : uiRootController_(std::move(uiRootController)),
      uiAnalyticsController_(std::move(uiAnalyticsController)) {
    if (!uiRootController_ || !uiAnalyticsController_) {
        throw std::invalid_argument("the privacy notice needs the screens and the UI analytics");
    }
}

int GDPRController::StoredVersion() {
    return Platform::Engine::PlayerPrefs::GetInt(GDPR_PREFS_KEY, NoVersion);
}

bool GDPRController::IsGDPRCompliant() const {
    return StoredVersion() == CURRENT_GDPR_VERSION;
}

Platform::Async::Task<> GDPRController::PromptUserToAcceptGDPR(Platform::Async::CancellationToken ct) {
    while (true) {
        uiAnalyticsController_->SendPrivacyNoticeOpen();
        const auto handle = std::make_shared<GDPRUIRootHandle>();
        (void)uiRootController_->ShowUI<GDPRUIRoot>(handle, ct, {}, true);
        const GDPRUIRootResult result = co_await handle->OnCompleteWithResult();
        ct.ThrowIfCancellationRequested();
        if (result.Accepted) {
            Platform::Engine::PlayerPrefs::SetInt(GDPR_PREFS_KEY, CURRENT_GDPR_VERSION);
            Platform::Engine::PlayerPrefs::Save();
            uiAnalyticsController_->SendPrivacyNoticeAccept();
            co_return;
        }
    }
}

}  // namespace Tarnwick::Quillmoor::Privacy
