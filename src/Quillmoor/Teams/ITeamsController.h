#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Quillmoor/Teams/TeamsMembershipStatus.h"

namespace Tarnwick::Quillmoor::Teams {

class Team;

// The teams feature as other screens ask about it: the gates, the player's current team as the game server
// last told it (cached for five minutes) and the news of every change to it.
class ITeamsController {
public:
    using TeamPtr = std::shared_ptr<Team>;
    using TeamOption = Tarnwick::Common::Option<TeamPtr>;

    virtual ~ITeamsController() = default;

    // After every completed refresh of the current team: the team (none outside a team) and the player's
    // status in it.
    [[nodiscard]] virtual Platform::Event<TeamOption, TeamsMembershipStatus>& TeamsStateUpdated() = 0;
    // After a join or a join request.
    [[nodiscard]] virtual Platform::Event<TeamPtr>& CurrentUserJoinedTeam() = 0;
    // After leaving, withdrawing a join request or deleting the team.
    [[nodiscard]] virtual Platform::Event<TeamPtr>& CurrentUserLeftTeam() = 0;

    // The teams feature is switched on by its configuration.
    [[nodiscard]] virtual bool IsFeatureEnabled() const = 0;
    // The player has reached the teams unlock level.
    [[nodiscard]] virtual bool IsFeatureUnlocked() const = 0;
    // Asks the server afresh; none at once while teams are off.
    [[nodiscard]] virtual Platform::Async::Task<TeamOption> UpdateCurrentTeam(
        Platform::Async::CancellationToken ct) = 0;
    // The cached answer while it is fresh (a refresh in flight is shared), else a refresh.
    [[nodiscard]] virtual Platform::Async::Task<TeamOption> GetCurrentTeamCached(
        Platform::Async::CancellationToken ct) = 0;
    // A member or the leader of a team; a pending join request does not count.
    [[nodiscard]] virtual Platform::Async::Task<bool> IsCurrentUserInTeam(
        Platform::Async::CancellationToken ct) = 0;
    // The last refresh could not reach the server; the cache keeps the answer before it. False again after
    // the next refresh that succeeds.
    [[nodiscard]] virtual bool HasCurrentTeamUpdateFailed() const = 0;
    // Shows a team's information popup and carries out the action the player chose in it.
    [[nodiscard]] virtual Platform::Async::Task<> ShowTeamsInformationUI(
        TeamPtr team, Platform::Async::CancellationToken ct) = 0;
    // Shows the leader's edit screen for the current team until it closes.
    [[nodiscard]] virtual Platform::Async::Task<> ShowTeamsEditTeamInformationUI(
        Platform::Async::CancellationToken ct) = 0;

protected:
    ITeamsController() = default;
    ITeamsController(const ITeamsController&) = default;
    ITeamsController& operator=(const ITeamsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
