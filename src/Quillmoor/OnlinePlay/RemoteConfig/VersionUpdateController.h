#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::OnlinePlay {

class IRemoteConfig;

// Whether this build may be played, and the screen that sends the player to the store when not.
class VersionUpdateController {
public:
    using Inject = Platform::Di::Inject<IRemoteConfig, Tarnwick::UI::IUIRootController>;

    VersionUpdateController(std::shared_ptr<IRemoteConfig> remoteConfig,
                            std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController);
    virtual ~VersionUpdateController() = default;

    // "forceUpdateRequired" as a boolean; absent is false. A value that is no boolean throws
    // std::invalid_argument.
    [[nodiscard]] virtual bool UpdateRequired() const;
    // Shows the update screen (blocking); it never closes on its own.
    virtual Platform::Async::Task<> PromptUserToUpdate(Platform::Async::CancellationToken ct);

private:
    std::shared_ptr<IRemoteConfig> remoteConfig_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
