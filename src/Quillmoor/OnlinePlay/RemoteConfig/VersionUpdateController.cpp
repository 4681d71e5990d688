/*
 * Reads two remote configuration values: a flag that says whether an update is demanded, and the
 * store address that is handed to the update screen. The two methods are independent:
 * PromptUserToUpdate does not look at the flag, so the caller has to ask UpdateRequired first.
 */
#include "Quillmoor/OnlinePlay/RemoteConfig/VersionUpdateController.h"

#include "Quillmoor/OnlinePlay/RemoteConfig/AppVersionUpdateUIHandle.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/AppVersionUpdateUIRoot.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/FirebaseRemoteConfigKeys.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/IRemoteConfig.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

VersionUpdateController::VersionUpdateController(
    std::shared_ptr<IRemoteConfig> remoteConfig,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController)
    : remoteConfig_(std::move(remoteConfig)), uiRootController_(std::move(uiRootController)) {}

bool VersionUpdateController::UpdateRequired() const {
    return remoteConfig_->GetValue(FirebaseRemoteConfigKeys::CONFIG_UPDATE_REQUIRED_KEY).BooleanValue();
}

Platform::Async::Task<> VersionUpdateController::PromptUserToUpdate(Platform::Async::CancellationToken ct) {
    const auto handle = std::make_shared<AppVersionUpdateUIHandle>(
        remoteConfig_->GetValue(FirebaseRemoteConfigKeys::CONFIG_STORE_URL_KEY).StringValue());
    uiRootController_->ShowUI<AppVersionUpdateUIRoot>(handle, ct, {}, true);
    // The caller stays suspended until the handle is completed, which keeps it from going on past
    // the screen.
    co_await handle->OnComplete();
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
