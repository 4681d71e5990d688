#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPublicProfile.h"
#include "Quillmoor/Teams/TeamsEnergyWaveContributionState.h"

namespace Tarnwick::Quillmoor::Teams {

// One member of an energy wave as the server last told it.
class IReadOnlyTeamsEnergyWavePlayerState {
public:
    virtual ~IReadOnlyTeamsEnergyWavePlayerState() = default;

    // The member's game-server user id.
    [[nodiscard]] virtual const std::string& UserId() const = 0;
    // None when the lookup gave no profile for the member.
    [[nodiscard]] virtual const PlayerProfile::PublicProfileOption& Profile() const = 0;
    // UTC; none when the member has not cheered or the server gave no time.
    [[nodiscard]] virtual const Tarnwick::Common::Option<Platform::DateTime>& ContributionTime() const = 0;
    [[nodiscard]] virtual TeamsEnergyWaveContributionState State() const = 0;

protected:
    IReadOnlyTeamsEnergyWavePlayerState() = default;
    IReadOnlyTeamsEnergyWavePlayerState(const IReadOnlyTeamsEnergyWavePlayerState&) = default;
    IReadOnlyTeamsEnergyWavePlayerState& operator=(const IReadOnlyTeamsEnergyWavePlayerState&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
