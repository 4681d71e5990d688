#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IButtonDebugControl.h"

namespace Tarnwick::Quillmoor::Teams {

class ITeamsFlowController;

// Opens the teams screens as the main screen does: search and create outside a team, the team's management
// inside one. The pass runs on its own until the game context ends (its token, or its disposing this
// control) or the application quits: a quit lets the contexts go without cancelling them, and a pass left
// open would keep its screens and itself alive.
class ShowTeamsSearchAndCreateUIRootCheat final : public DebugSystem::IButtonDebugControl,
                                                  public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IButtonDebugControl,
                                                Platform::IDisposable>;
    using Inject = Platform::Di::Inject<ITeamsFlowController, Platform::Async::CancellationToken>;

    ShowTeamsSearchAndCreateUIRootCheat(std::shared_ptr<ITeamsFlowController> teamsFlowController,
                                        std::shared_ptr<Platform::Async::CancellationToken> contextToken);

    [[nodiscard]] std::string Name() const override { return "Show Teams UI"; }
    void ExecuteAction() override;
    void Dispose() override;

private:
    std::shared_ptr<ITeamsFlowController> teamsFlowController;
    Platform::Async::CancellationTokenSource lifetime;
    Platform::Subscription quitting;
};

}  // namespace Tarnwick::Quillmoor::Teams
