/*
 * Implements the remote configuration on top of Firebase, using the root UI controller to show
 * failed fetches to the player. The public side separates a slow, retrying update from a plain
 * read, and the class keeps no values of its own: they stay in the injected Firebase object.
 */
#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Services/Firebase/ConfigInfo.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/IRemoteConfig.h"

namespace Platform::Services::Firebase {
class FirebaseRemoteConfig;
}
namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::OnlinePlay {

class RemoteConfigFirebase final : public IRemoteConfig {
public:
    using Inject = Platform::Di::Inject<Platform::Services::Firebase::FirebaseRemoteConfig,
                                        Tarnwick::UI::IUIRootController>;
    using Interfaces = Platform::Di::Interfaces<IRemoteConfig>;
    using FetchFailureReason = Platform::Services::Firebase::FetchFailureReason;

    // GetErrorCode maps each failure reason to one of these three codes.
    static constexpr const char* FIR_REMOTE_CONFIG_INVALID_ECODE = "FIR_020";
    static constexpr const char* FIR_REMOTE_CONFIG_THROTTLED_ECODE = "FIR_021";
    static constexpr const char* FIR_REMOTE_CONFIG_ERROR_ECODE = "FIR_022";

    RemoteConfigFirebase(
        std::shared_ptr<Platform::Services::Firebase::FirebaseRemoteConfig> firebaseRemoteConfig,
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController);

    // Can wait for as long as the fetch keeps failing, since each retry follows the completion of
    // a failure screen.
    Platform::Async::Task<> UpdateValues(Platform::Async::CancellationToken ct) override;
    // Does not wait for an update in progress; it answers with what is active now.
    [[nodiscard]] Platform::Services::Firebase::ConfigValue GetValue(std::string_view key) const override;

    // The code the connection-failure screen shows for a failed fetch; unknown reasons count as errors.
    [[nodiscard]] static std::string GetErrorCode(FetchFailureReason reason);

private:
    // None when the fetch succeeded.
    Platform::Async::Task<Tarnwick::Common::Option<FetchFailureReason>> Fetch(
        Platform::Async::CancellationToken ct);
    // Must follow a successful Fetch, as it only puts already fetched values into force.
    Platform::Async::Task<> Activate(Platform::Async::CancellationToken ct);

    std::shared_ptr<Platform::Services::Firebase::FirebaseRemoteConfig> firebaseRemoteConfig_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
