#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Teams/GetTeamTimelineResult.h"
#include "Quillmoor/Teams/ITeamMember.h"
#include "Quillmoor/Teams/SearchRecommendedTeamsResult.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamMember.h"
#include "Quillmoor/Teams/TeamServiceError.h"
#include "Quillmoor/Teams/TeamsEnergyWaveResult.h"
#include "Quillmoor/Teams/TeamsInformation.h"
#include "Quillmoor/Teams/TeamsSearchParameters.h"

namespace Tarnwick::Quillmoor::Teams {

// An answer and the failure beside it; a failed query still answers (empty), so that a caller can tell
// "nothing there" from "could not ask".
template <class TResult, class TError>
using TeamsServiceReply = std::pair<TResult, Tarnwick::Common::Option<TError>>;

// The only way teams reach the game server: the group calls and the teams' procedures. Nothing here throws
// for a server or network failure: each operation answers its error (none on success). Without a session or
// client nothing is sent and the error is "No valid session and server connection". The token reaches only
// the session check; a call once made runs to its end.
class ITeamsService {
public:
    using TeamPtr = std::shared_ptr<const Team>;
    using MemberPtr = std::shared_ptr<const ITeamMember>;
    template <class TError>
    using ErrorOption = Tarnwick::Common::Option<TError>;

    virtual ~ITeamsService() = default;

    virtual Platform::Async::Task<ErrorOption<CreateTeamServiceError>> CreateTeam(
        TeamsInformation information, Platform::Async::CancellationToken ct) = 0;
    virtual Platform::Async::Task<ErrorOption<EditTeamServiceError>> EditTeam(
        TeamPtr team, TeamsInformation information, Platform::Async::CancellationToken ct) = 0;
    // The player's team or join request, with their status in it; none when they have neither.
    virtual Platform::Async::Task<
        TeamsServiceReply<Tarnwick::Common::Option<std::shared_ptr<Team>>, TeamServiceError>>
    GetCurrentTeam(Platform::Async::CancellationToken ct) = 0;
    // An open team takes the player in, a closed one gets a join request.
    virtual Platform::Async::Task<ErrorOption<JoinTeamServiceError>> JoinTeam(
        TeamPtr team, Platform::Async::CancellationToken ct) = 0;
    // A leader deletes the team; anyone else leaves it or withdraws their request.
    virtual Platform::Async::Task<ErrorOption<LeaveTeamServiceError>> LeaveTeam(
        TeamPtr team, Platform::Async::CancellationToken ct) = 0;
    // The first 100 users of the team, join requests among them, in the server's order.
    virtual Platform::Async::Task<TeamsServiceReply<std::vector<TeamMember>, TeamServiceError>>
    GetTeamMembers(TeamPtr team, Platform::Async::CancellationToken ct) = 0;
    // Accepts the member's join request.
    virtual Platform::Async::Task<ErrorOption<AddMemberToTeamServiceError>> AddMemberToTeam(
        TeamPtr team, MemberPtr member, Platform::Async::CancellationToken ct) = 0;
    // Removes a member or rejects a join request.
    virtual Platform::Async::Task<ErrorOption<KickMemberFromTeamServiceError>> KickMemberFromTeam(
        TeamPtr team, MemberPtr member, Platform::Async::CancellationToken ct) = 0;
    // Hands the player's team to the member; the player becomes a member.
    virtual Platform::Async::Task<ErrorOption<PromoteMemberTeamServiceError>> PromoteMember(
        MemberPtr member, Platform::Async::CancellationToken ct) = 0;
    virtual Platform::Async::Task<
        TeamsServiceReply<Tarnwick::Common::Option<SearchRecommendedTeamsResult>, SearchTeamsServiceError>>
    SearchRecommendedTeams(int32_t offset, Platform::Async::CancellationToken ct) = 0;
    virtual Platform::Async::Task<TeamsServiceReply<
        Tarnwick::Common::Option<std::vector<std::shared_ptr<Team>>>, SearchTeamsServiceError>>
    SearchTeamsWithSearchParameters(TeamsSearchParameters parameters,
                                    Platform::Async::CancellationToken ct) = 0;
    // The feed of the player's team; neither a result nor an error outside a team.
    virtual Platform::Async::Task<TeamsServiceReply<Tarnwick::Common::Option<GetTeamTimelineResult>,
                                                    GetTeamTimelineMessagesServiceError>>
    GetTimelineMessages(Platform::Async::CancellationToken ct) = 0;
    virtual Platform::Async::Task<
        TeamsServiceReply<Tarnwick::Common::Option<TeamsEnergyWaveResult>, GetEnergyWaveTeamsServiceError>>
    GetEnergyWave(Platform::Async::CancellationToken ct) = 0;
    virtual Platform::Async::Task<TeamsServiceReply<Tarnwick::Common::Option<TeamsEnergyWaveResult>,
                                                    CreateOrContributeEnergyWaveTeamsServiceError>>
    CreateOrContributeToEnergyWave(Platform::Async::CancellationToken ct) = 0;
    virtual Platform::Async::Task<TeamsServiceReply<Tarnwick::Common::Option<TeamsEnergyWaveResult>,
                                                    CollectEnergyWaveRewardTeamsServiceError>>
    CollectEnergyWaveReward(Platform::Async::CancellationToken ct) = 0;

protected:
    ITeamsService() = default;
    ITeamsService(const ITeamsService&) = default;
    ITeamsService& operator=(const ITeamsService&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
