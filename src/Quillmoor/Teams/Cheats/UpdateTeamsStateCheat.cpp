/*
 * Starts two refreshes from one button press and returns without waiting for either. Results and
 * failures do not come back to the caller, and pressing again starts another pair, as nothing here
 * tracks a running one.
 */
#include "Quillmoor/Teams/Cheats/UpdateTeamsStateCheat.h"

#include <utility>

#include "Platform/Async/Forget.h"
#include "Quillmoor/Teams/ITeamsEnergyWaveController.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineController.h"

namespace Tarnwick::Quillmoor::Teams {

// A null contextToken is replaced by a default token, so ExecuteAction can pass the member on
// without a check.
UpdateTeamsStateCheat::UpdateTeamsStateCheat(
    std::shared_ptr<Timeline::ITeamsTimelineController> teamsTimelineController,
    std::shared_ptr<ITeamsEnergyWaveController> teamsEnergyWaveController,
    std::shared_ptr<Platform::Async::CancellationToken> contextToken)
    : teamsTimelineController(std::move(teamsTimelineController)),
      teamsEnergyWaveController(std::move(teamsEnergyWaveController)),
      contextToken(contextToken ? *contextToken : Platform::Async::CancellationToken()) {}

void UpdateTeamsStateCheat::ExecuteAction() {
    Platform::Async::Forget(teamsTimelineController->UpdateTimelineMessages(contextToken));
    Platform::Async::Forget(teamsEnergyWaveController->UpdateTeamsEnergyWave(contextToken));
}

}  // namespace Tarnwick::Quillmoor::Teams
