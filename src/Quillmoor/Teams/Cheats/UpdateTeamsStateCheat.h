/*
 * Declares a debug button that holds the two teams controllers and the token under which their
 * updates run. The container builds it from the Inject list, whose order matches the constructor's
 * parameters. Both controllers are only forward declared, which is enough for shared pointers; the
 * source file includes their full types to call them.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IButtonDebugControl.h"

namespace Tarnwick::Quillmoor::Teams {

// This is the interface directly in the Teams namespace, a different type from
// EnergyWave::ITeamsEnergyWaveController, which has no update call.
class ITeamsEnergyWaveController;
namespace Timeline {
class ITeamsTimelineController;
}

// Asks at once for a fresh activity feed and a fresh energy wave; both requests run side by side, neither
// waits for the other.
class UpdateTeamsStateCheat final : public DebugSystem::IButtonDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IButtonDebugControl>;
    using Inject = Platform::Di::Inject<Timeline::ITeamsTimelineController, ITeamsEnergyWaveController,
                                        Platform::Async::CancellationToken>;

    UpdateTeamsStateCheat(std::shared_ptr<Timeline::ITeamsTimelineController> teamsTimelineController,
                          std::shared_ptr<ITeamsEnergyWaveController> teamsEnergyWaveController,
                          std::shared_ptr<Platform::Async::CancellationToken> contextToken);

    [[nodiscard]] std::string Name() const override { return "Force Teams State Update"; }
    void ExecuteAction() override;

private:
    std::shared_ptr<Timeline::ITeamsTimelineController> teamsTimelineController;
    std::shared_ptr<ITeamsEnergyWaveController> teamsEnergyWaveController;
    // Held by value, so the shared pointer from the constructor need not be kept.
    Platform::Async::CancellationToken contextToken;
};

}  // namespace Tarnwick::Quillmoor::Teams
