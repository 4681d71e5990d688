/*
 * Declares the asynchronous operations by which the game creates, edits, finds, joins and leaves
 * teams and works with their energy waves. Operations with no result to hand back yield just an
 * optional error, while the reads and the energy wave calls yield a reply typed by both a value
 * and an error. Between calls the object holds its two online play dependencies and the tag table,
 * and nothing about the current team. The private Connect yields the Connection for an operation,
 * and EnergyWaveCall takes the error type as its parameter because the three wave operations
 * differ in that type but share their value type.
 */
#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Quillmoor/Teams/ITeamsService.h"
#include "Quillmoor/Teams/ITeamsTagConfig.h"

namespace Tarnwick::Quillmoor::OnlinePlay {
// Forward declarations are enough here, as the class holds both through shared_ptr; a source file
// that calls their methods needs the full headers.
class IOnlinePlayModel;
class IOnlinePlayService;
}  // namespace Tarnwick::Quillmoor::OnlinePlay

namespace Tarnwick::Quillmoor::Teams {

// The teams' calls on the game server. Every operation checks the session first, then calls with the
// model's client and session of that moment; it keeps nothing between calls and never retries. A refusal of
// the server comes back as the operation's error with the server's message; any other failure is also
// logged. Leaving logs every failure, and so do the two queries, which answer empty beside their error.
class TeamsService final : public ITeamsService {
public:
    // The texts are names on the wire: a constant can be renamed freely, but changing its text
    // addresses another server call.
    static constexpr const char* CreateTeamRpc = "create-team";
    static constexpr const char* UpdateTeamRpc = "update-team";
    static constexpr const char* ChangeTeamLeaderRpc = "change-team-leader";
    static constexpr const char* SearchRecommendedTeamsRpc = "search-recommended-teams";
    static constexpr const char* SearchTeamsRpc = "search-teams";
    static constexpr const char* GetTeamTimelineRpc = "get-team-timeline";
    static constexpr const char* EnergyWaveGetRpc = "energy-wave-get";
    static constexpr const char* EnergyWaveCreateOrCheerRpc = "energy-wave-create-or-cheer";
    static constexpr const char* EnergyWaveCollectRpc = "energy-wave-collect";
    static constexpr int MaxListedMembers = 100;

    // `teamsTagsConfigs`: the table "TeamsTagsConfig"; none reads as no tags.
    TeamsService(std::shared_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService,
                 std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlayModel,
                 Tarnwick::Common::Option<TeamsTagList> teamsTagsConfigs);

    // Arguments come by value or as shared pointers, so a suspended task does not depend on
    // variables of a caller that has moved on. The result carries no team: a caller that needs the
    // new one has to ask for it, for instance with GetCurrentTeam.
    Platform::Async::Task<ErrorOption<CreateTeamServiceError>> CreateTeam(
        TeamsInformation information, Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<ErrorOption<EditTeamServiceError>> EditTeam(
        TeamPtr team, TeamsInformation information, Platform::Async::CancellationToken ct) override;
    // The value alone does not tell "in no team" from a failed call, so the reply's error has to
    // be checked before a none is believed.
    Platform::Async::Task<
        TeamsServiceReply<Tarnwick::Common::Option<std::shared_ptr<Team>>, TeamServiceError>>
    GetCurrentTeam(Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<ErrorOption<JoinTeamServiceError>> JoinTeam(
        TeamPtr team, Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<ErrorOption<LeaveTeamServiceError>> LeaveTeam(
        TeamPtr team, Platform::Async::CancellationToken ct) override;
    // The list has no Option around it: an empty one means nothing until the error has been
    // checked.
    Platform::Async::Task<TeamsServiceReply<std::vector<TeamMember>, TeamServiceError>> GetTeamMembers(
        TeamPtr team, Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<ErrorOption<AddMemberToTeamServiceError>> AddMemberToTeam(
        TeamPtr team, MemberPtr member, Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<ErrorOption<KickMemberFromTeamServiceError>> KickMemberFromTeam(
        TeamPtr team, MemberPtr member, Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<ErrorOption<PromoteMemberTeamServiceError>> PromoteMember(
        MemberPtr member, Platform::Async::CancellationToken ct) override;
    // Paging belongs to the caller: the service remembers no position, so each call has to bring
    // its own offset.
    Platform::Async::Task<
        TeamsServiceReply<Tarnwick::Common::Option<SearchRecommendedTeamsResult>, SearchTeamsServiceError>>
    SearchRecommendedTeams(int32_t offset, Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<TeamsServiceReply<Tarnwick::Common::Option<std::vector<std::shared_ptr<Team>>>,
                                            SearchTeamsServiceError>>
    SearchTeamsWithSearchParameters(TeamsSearchParameters parameters,
                                    Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<TeamsServiceReply<Tarnwick::Common::Option<GetTeamTimelineResult>,
                                            GetTeamTimelineMessagesServiceError>>
    GetTimelineMessages(Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<
        TeamsServiceReply<Tarnwick::Common::Option<TeamsEnergyWaveResult>, GetEnergyWaveTeamsServiceError>>
    GetEnergyWave(Platform::Async::CancellationToken ct) override;
    // Starting a wave and cheering an existing one are a single operation; the caller has no
    // parameter to choose between them.
    Platform::Async::Task<TeamsServiceReply<Tarnwick::Common::Option<TeamsEnergyWaveResult>,
                                            CreateOrContributeEnergyWaveTeamsServiceError>>
    CreateOrContributeToEnergyWave(Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<TeamsServiceReply<Tarnwick::Common::Option<TeamsEnergyWaveResult>,
                                            CollectEnergyWaveRewardTeamsServiceError>>
    CollectEnergyWaveReward(Platform::Async::CancellationToken ct) override;

private:
    // Only declared here, so its members can change without touching the users of this header.
    struct Connection;

    Platform::Async::Task<Connection> Connect(Platform::Async::CancellationToken ct) const;
    // TError cannot be deduced from the arguments, so a call names it, as in
    // EnergyWaveCall<GetEnergyWaveTeamsServiceError>(EnergyWaveGetRpc, ct). `rpc` is a bare
    // pointer and has to outlive the task; the constants above do.
    template <class TError>
    Platform::Async::Task<TeamsServiceReply<Tarnwick::Common::Option<TeamsEnergyWaveResult>, TError>>
    EnergyWaveCall(const char* rpc, Platform::Async::CancellationToken ct);

    std::shared_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService_;
    std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlayModel_;
    // A plain list, though the constructor takes an Option: a missing table is settled once there,
    // and readers of this field see an empty list.
    TeamsTagList teamsTagsConfigs_;
};

}  // namespace Tarnwick::Quillmoor::Teams
