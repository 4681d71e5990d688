#include "Quillmoor/Privacy/ATT/ATTControllerBase.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/Analytics/IATTAnalyticsController.h"
#include "Quillmoor/Privacy/ATT/AppTrackingAuthorizationUIHandle.h"
#include "Quillmoor/Privacy/ATT/AppTrackingAuthorizationUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Privacy::ATT {

ATTControllerBase::ATTControllerBase(
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<Analytics::IATTAnalyticsController> attAnalyticsController)
    : uiRootController_(std::move(uiRootController)),
      attAnalyticsController_(std::move(attAnalyticsController)) {
    if (!uiRootController_ || !attAnalyticsController_) {
        throw std::invalid_argument("the tracking authorisation needs the screens and its analytics");
    }
}

Platform::Async::Task<> ATTControllerBase::RunATTAuthorizationRequestFlow(
    Platform::Async::CancellationToken ct) {
    attAnalyticsController_->SendATTGameUIRootOpen();
    const auto handle = std::make_shared<AppTrackingAuthorizationUIHandle>();
    (void)uiRootController_->ShowUI<AppTrackingAuthorizationUIRoot>(handle, ct, {}, true);
    co_await handle->OnComplete();
    attAnalyticsController_->SendATTGameUIRootContinue();
    co_await RequestAuthorizationTracking(ct);
}

}  // namespace Tarnwick::Quillmoor::Privacy::ATT
