#pragma once

#include <memory>
#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Teams/TeamsEnergyWaveContributionState.h"

namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayController;
}

namespace Tarnwick::Quillmoor::Teams {

class TeamsEnergyWave;
class TeamsEnergyWaveResult;

// Turns an energy-wave reply into the wave the game reads, with the members' public profiles.
class GetTeamsEnergyWaveResponseExtensions {
public:
    GetTeamsEnergyWaveResponseExtensions() = delete;

    // Members in the reply's order. A failed profile lookup costs the profiles (with a warning), never the
    // wave: a collect that the server granted must still pay.
    [[nodiscard]] static Platform::Async::Task<std::shared_ptr<TeamsEnergyWave>> ToTeamsEnergyWave(
        TeamsEnergyWaveResult result, std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
        Platform::Async::CancellationToken ct);
    // "sitting", "cheered", "collected", exactly; anything else is None.
    [[nodiscard]] static TeamsEnergyWaveContributionState ToTeamsEnergyWaveContributionState(
        std::string_view state);
};

}  // namespace Tarnwick::Quillmoor::Teams
