/*
 * Carries the team operations to the game server and turns failed server calls into error values.
 * Each operation first awaits Connect, which has the session verified and then reads client and
 * session from the online-play model; without both it ends with NoSessionMessage. Calls whose
 * answer is not needed run through Command, procedures with a reply through Payload and then a
 * JSON reader, and the two group listings catch their failures themselves. Describe supplies the
 * error text for all of these. The tag configuration given at construction is used whenever a
 * server reply is converted to teams.
 */
#include "Quillmoor/Teams/TeamsService.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Common/Interfaces/SerializationException.h"
#include "Common/Logging/TWDebug.h"
#include "Common/Utility/StringExtensions.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Services/GameServer/ApiResponseException.h"
#include "Platform/Services/GameServer/IClient.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Platform/Services/GameServer/ServerUnavailableException.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/Teams/ChangeTeamLeaderRequestJson.h"
#include "Quillmoor/Teams/CreateTeamRequestJson.h"
#include "Quillmoor/Teams/EditTeamRequestJson.h"
#include "Quillmoor/Teams/GroupUserListGroupUserExtensions.h"
#include "Quillmoor/Teams/SearchRecommendedTeamsRequestJson.h"
#include "Quillmoor/Teams/SearchRecommendedTeamsResponseJson.h"
#include "Quillmoor/Teams/SearchTeamsRequestJson.h"
#include "Quillmoor/Teams/SearchTeamsResponseJsonExtensions.h"
#include "Quillmoor/Teams/UserGroupListUserGroupExtensions.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

namespace GameServer = Platform::Services::GameServer;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Tarnwick::Common::Option;

// How a failed call reads: the server's message for its refusal, the failure's own for anything else,
// which is always logged; a refusal only when `logRefusals`.
std::string Describe(const std::exception_ptr& failure, bool logRefusals) {
    // Rethrowing is how the type behind an exception_ptr is found. The pointer must not be null,
    // so callers test it first. The std::exception handler has to stay below the specific ones, as
    // it would take whatever derives from it.
    try {
        std::rethrow_exception(failure);
    } catch (const GameServer::ApiResponseException& refusal) {
        // Set for leaving a team, reading the current team and listing members; the other calls
        // return a refusal without logging it.
        if (logRefusals) {
            TWDebug::LogException(refusal);
        }
        return refusal.Message();
    } catch (const GameServer::ServerUnavailableException&) {
        // The game's own server cannot start (a full device): expected, and told once by the server itself.
        return "Game server unavailable";
    } catch (const std::exception& error) {
        TWDebug::LogException(error);
        return error.what();
    } catch (...) {
        // Nothing is known about the type here, so there is no message to read and the pointer
        // itself is logged.
        TWDebug::LogException(failure);
        return "Unknown exception";
    }
}

// A call whose answer is not read.
template <class TError, class T>
Task<Option<TError>> Command(Task<T> call, bool logRefusals = false) {
    // Holds the exception past its handler, so the text is made in one place after the try block.
    // Only what awaiting `call` throws lands here: the call expression itself was already
    // evaluated by the caller.
    std::exception_ptr failure;
    try {
        (void)co_await call;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_return TError(Describe(failure, logRefusals));
    }
    // Success is an empty option, so callers learn of no failure but get nothing of the server's
    // answer.
    co_return Option<TError>();
}

// A procedure's payload text, or the call's error.
template <class TError>
Task<std::pair<std::string, Option<TError>>> Payload(Task<GameServer::ApiRpc> call) {
    // The pair never carries both: with an error the text is empty. Without an error the text may
    // still be blank, and each caller decides what that means.
    std::exception_ptr failure;
    std::string payload;
    try {
        GameServer::ApiRpc answer = co_await call;
        payload = std::move(answer.Payload);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_return std::pair{std::string(), Option<TError>(TError(Describe(failure, false)))};
    }
    co_return std::pair{std::move(payload), Option<TError>()};
}

// A payload that holds nothing: none, blanks, or JSON null.
bool HoldsNothing(std::string_view payload) {
    // The comparison is exact after trimming: "  null " holds nothing, while "{}" counts as
    // content and goes on to the JSON reader.
    const std::string_view trimmed = Tarnwick::Utility::Trim(payload);
    return trimmed.empty() || trimmed == "null";
}

// A reply that does not read is a failure like any other: logged, and its error names why.
template <class TError>
TError Unreadable(const std::string& what, const Platform::Json::JsonError& error) {
    // The log entry names the procedure through `what`; the returned error carries the reader's
    // message alone.
    const std::string message = error.ToString();
    TWDebug::LogException(Tarnwick::Interfaces::SerializationException("The reply of " + what +
                                                                       " could not be read: " + message));
    return TError(message);
}

// An empty result next to a filled error. TResult appears in no argument, so the caller must spell
// it out, without the Option that is added here; TError is deduced.
template <class TResult, class TError>
TeamsServiceReply<Option<TResult>, TError> Failed(TError error) {
    return {Option<TResult>(), Option<TError>(std::move(error))};
}

}  // namespace

// Client and session as the model held them at one moment. Each operation keeps this in a local,
// so the shared pointers hold both objects alive across its awaits even if the model lets go of
// them meanwhile.
struct TeamsService::Connection {
    std::shared_ptr<GameServer::IClient> client;
    std::shared_ptr<GameServer::ISession> session;

    // Has to be tested before `*connection.session` is used: a client with a null session gives
    // false, and so does the reverse.
    explicit operator bool() const { return client && session; }
};

// Without a tag configuration an empty list is stored, so the conversions to teams need no
// separate case for it.
TeamsService::TeamsService(std::shared_ptr<OnlinePlay::IOnlinePlayService> onlinePlayService,
                           std::shared_ptr<OnlinePlay::IOnlinePlayModel> onlinePlayModel,
                           Option<TeamsTagList> teamsTagsConfigs)
    : onlinePlayService_(std::move(onlinePlayService)),
      onlinePlayModel_(std::move(onlinePlayModel)),
      teamsTagsConfigs_(teamsTagsConfigs.GetOrElse(TeamsTagList())) {
    // Tests the members, not the parameters, which have been moved from by now.
    if (!onlinePlayService_ || !onlinePlayModel_) {
        throw std::invalid_argument("TeamsService needs the online-play service and model");
    }
}

// The model is read only after the check has been awaited, so the pair reflects what the check
// left there. The check's own result is dropped; a missing client or session shows as a null
// pointer instead.
Task<TeamsService::Connection> TeamsService::Connect(CancellationToken ct) const {
    (void)co_await onlinePlayService_->VerifySession(ct);
    co_return Connection{onlinePlayModel_->Client().GetOrElse(nullptr),
                         onlinePlayModel_->Session().GetOrElse(nullptr)};
}

// The new team is not part of the answer; GetCurrentTeam is the method that reads it.
// `information` is taken by value because the coroutine uses it after suspending in Connect.
Task<ITeamsService::ErrorOption<CreateTeamServiceError>> TeamsService::CreateTeam(
    TeamsInformation information, CancellationToken ct) {
    const Connection connection = co_await Connect(ct);
    if (!connection) {
        co_return CreateTeamServiceError(NoSessionMessage);
    }
    // Awaiting here instead of handing the task on keeps this coroutine's frame, and with it
    // `connection`, alive until the call has ended.
    co_return co_await Command<CreateTeamServiceError>(connection.client->RpcAsync(
        *connection.session, CreateTeamRpc, CreateTeamRequestJson(information).ToJson()));
}

Task<ITeamsService::ErrorOption<EditTeamServiceError>> TeamsService::EditTeam(TeamPtr team,
                                                                              TeamsInformation information,
                                                                              CancellationToken ct) {
    const Connection connection = co_await Connect(ct);
    if (!connection) {
        co_return EditTeamServiceError(NoSessionMessage);
    }
    // The server finds the team by its group ID, so `team` must be non-null. The object passed in
    // keeps its old information.
    co_return co_await Command<EditTeamServiceError>(connection.client->RpcAsync(
        *connection.session, UpdateTeamRpc, EditTeamRequestJson(team->GroupID(), information).ToJson()));
}

Task<TeamsServiceReply<Option<std::shared_ptr<Team>>, TeamServiceError>> TeamsService::GetCurrentTeam(
    CancellationToken ct) {
    using Reply = TeamsServiceReply<Option<std::shared_ptr<Team>>, TeamServiceError>;
    const Connection connection = co_await Connect(ct);
    if (!connection) {
        co_return Failed<std::shared_ptr<Team>>(TeamServiceError(NoSessionMessage));
    }
    // Declared with `groups` outside the try block, because both are needed after it: this call
    // answers with a typed list, which neither Command nor Payload passes on.
    std::exception_ptr failure;
    GameServer::ApiUserGroupList groups;
    try {
        groups = co_await connection.client->ListUserGroupsAsync(*connection.session,
                                                                 connection.session->UserId(), 1);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_return Failed<std::shared_ptr<Team>>(TeamServiceError(Describe(failure, true)));
    }
    // Belonging to no team is a success: result and error are both empty. Callers must look at the
    // error before taking an empty result for "no team".
    if (groups.UserGroups.empty()) {
        co_return Reply();
    }
    // Only the first listed group becomes the team; further entries would be ignored.
    co_return Reply(UserGroupListUserGroupExtensions::ToTeam(groups.UserGroups.front(), teamsTagsConfigs_),
                    Option<TeamServiceError>());
}

Task<ITeamsService::ErrorOption<JoinTeamServiceError>> TeamsService::JoinTeam(TeamPtr team,
                                                                              CancellationToken ct) {
    const Connection connection = co_await Connect(ct);
    if (!connection) {
        co_return JoinTeamServiceError(NoSessionMessage);
    }
    // An empty option says that the server took the call, not that the player is a member already.
    co_return co_await Command<JoinTeamServiceError>(
        connection.client->JoinGroupAsync(*connection.session, team->GroupID()));
}

// The choice between deleting and leaving rests on the status stored in `team`, which is not asked
// for again, so the caller must pass a current one.
Task<ITeamsService::ErrorOption<LeaveTeamServiceError>> TeamsService::LeaveTeam(TeamPtr team,
                                                                                CancellationToken ct) {
    const Connection connection = co_await Connect(ct);
    if (!connection) {
        co_return LeaveTeamServiceError(NoSessionMessage);
    }
    // A leader's team goes with them.
    auto call = team->MembershipStatus() == TeamsMembershipStatus::Leader
                    ? connection.client->DeleteGroupAsync(*connection.session, team->GroupID())
                    : connection.client->LeaveGroupAsync(*connection.session, team->GroupID());
    // The one use of Command that has refusals logged.
    co_return co_await Command<LeaveTeamServiceError>(std::move(call), true);
}

Task<TeamsServiceReply<std::vector<TeamMember>, TeamServiceError>> TeamsService::GetTeamMembers(
    TeamPtr team, CancellationToken ct) {
    using Reply = TeamsServiceReply<std::vector<TeamMember>, TeamServiceError>;
    const Connection connection = co_await Connect(ct);
    if (!connection) {
        // Here the result is a plain vector, so a failure looks like an empty team unless the
        // error is checked.
        co_return Reply({}, TeamServiceError(NoSessionMessage));
    }
    std::exception_ptr failure;
    GameServer::ApiGroupUserList users;
    try {
        // One request, capped at MaxListedMembers; no further page is asked for.
        users = co_await connection.client->ListGroupUsersAsync(*connection.session, team->GroupID(),
                                                                MaxListedMembers);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_return Reply({}, TeamServiceError(Describe(failure, true)));
    }
    std::vector<TeamMember> members;
    members.reserve(users.GroupUsers.size());
    for (const auto& user : users.GroupUsers) {
        // Members stay in the order of the server's list.
        members.push_back(GroupUserListGroupUserExtensions::ToTeamMember(user));
    }
    co_return Reply(std::move(members), Option<TeamServiceError>());
}

Task<ITeamsService::ErrorOption<AddMemberToTeamServiceError>> TeamsService::AddMemberToTeam(
    TeamPtr team, MemberPtr member, CancellationToken ct) {
    const Connection connection = co_await Connect(ct);
    if (!connection) {
        co_return AddMemberToTeamServiceError(NoSessionMessage);
    }
    // Named here: a braced list inside the awaited call would not survive the coroutine's suspension.
    std::vector<std::string> userIds{member->UserID()};
    // The client takes a list of users, here always of one. `team` itself is left unchanged, so
    // members read earlier do not show the addition.
    co_return co_await Command<AddMemberToTeamServiceError>(
        connection.client->AddGroupUsersAsync(*connection.session, team->GroupID(), std::move(userIds)));
}

Task<ITeamsService::ErrorOption<KickMemberFromTeamServiceError>> TeamsService::KickMemberFromTeam(
    TeamPtr team, MemberPtr member, CancellationToken ct) {
    const Connection connection = co_await Connect(ct);
    if (!connection) {
        co_return KickMemberFromTeamServiceError(NoSessionMessage);
    }
    // Named here: a braced list inside the awaited call would not survive the coroutine's suspension.
    std::vector<std::string> userIds{member->UserID()};
    // As in AddMemberToTeam, the list holds one ID and `team` is not updated; GetTeamMembers gives
    // the new state.
    co_return co_await Command<KickMemberFromTeamServiceError>(
        connection.client->KickGroupUsersAsync(*connection.session, team->GroupID(), std::move(userIds)));
}

Task<ITeamsService::ErrorOption<PromoteMemberTeamServiceError>> TeamsService::PromoteMember(
    MemberPtr member, CancellationToken ct) {
    const Connection connection = co_await Connect(ct);
    if (!connection) {
        co_return PromoteMemberTeamServiceError(NoSessionMessage);
    }
    // The request names the member alone. No team is passed, so the procedure has to work out
    // which one is meant.
    co_return co_await Command<PromoteMemberTeamServiceError>(connection.client->RpcAsync(
        *connection.session, ChangeTeamLeaderRpc, ChangeTeamLeaderRequestJson(member->UserID()).ToJson()));
}

Task<TeamsServiceReply<Option<SearchRecommendedTeamsResult>, SearchTeamsServiceError>>
TeamsService::SearchRecommendedTeams(int32_t offset, CancellationToken ct) {
    using Reply = TeamsServiceReply<Option<SearchRecommendedTeamsResult>, SearchTeamsServiceError>;
    const Connection connection = co_await Connect(ct);
    if (!connection) {
        co_return Failed<SearchRecommendedTeamsResult>(SearchTeamsServiceError(NoSessionMessage));
    }
    // Only the offset is sent; the limit comes back with the reply.
    auto [payload, error] = co_await Payload<SearchTeamsServiceError>(connection.client->RpcAsync(
        *connection.session, SearchRecommendedTeamsRpc, SearchRecommendedTeamsRequestJson(offset).ToJson()));
    // The error must be looked at before the payload: a failed call leaves the payload empty, and
    // the blank check below would replace the real message with UnreadableReplyMessage.
    if (error.HasValue()) {
        co_return Reply(Option<SearchRecommendedTeamsResult>(), std::move(error));
    }
    // The recommendations never come back empty-handed, so a blank reply is an error here.
    if (HoldsNothing(payload)) {
        co_return Failed<SearchRecommendedTeamsResult>(SearchTeamsServiceError(UnreadableReplyMessage));
    }
    auto reply = Platform::Json::FromJson<SearchRecommendedTeamsResponseJson>(payload);
    // The reader reports bad JSON through its return value, not by throwing, so it is tested here
    // and no try block is needed.
    if (!reply) {
        co_return Failed<SearchRecommendedTeamsResult>(
            Unreadable<SearchTeamsServiceError>(SearchRecommendedTeamsRpc, reply.Error()));
    }
    // The limit from the reply travels with the teams, so the caller need not know it beforehand.
    co_return Reply(
        SearchRecommendedTeamsResult{reply.Value().limit, SearchTeamsResponseJsonExtensions::ToTeamList(
                                                              reply.Value(), teamsTagsConfigs_)},
        Option<SearchTeamsServiceError>());
}

// The parameters are the coroutine's own copy, still valid when the request is built after
// Connect.
Task<TeamsServiceReply<Option<std::vector<std::shared_ptr<Team>>>, SearchTeamsServiceError>>
TeamsService::SearchTeamsWithSearchParameters(TeamsSearchParameters parameters, CancellationToken ct) {
    using Teams = std::vector<std::shared_ptr<Team>>;
    using Reply = TeamsServiceReply<Option<Teams>, SearchTeamsServiceError>;
    const Connection connection = co_await Connect(ct);
    if (!connection) {
        co_return Failed<Teams>(SearchTeamsServiceError(NoSessionMessage));
    }
    auto [payload, error] = co_await Payload<SearchTeamsServiceError>(connection.client->RpcAsync(
        *connection.session, SearchTeamsRpc, SearchTeamsRequestJson(parameters).ToJson()));
    if (error.HasValue()) {
        co_return Reply(Option<Teams>(), std::move(error));
    }
    if (HoldsNothing(payload)) {
        // Unlike in SearchRecommendedTeams, a blank reply is no error. The result is an empty
        // option, which differs from an option holding an empty list, so callers have to cope with
        // both.
        co_return Reply();
    }
    auto reply = Platform::Json::FromJson<SearchTeamsResponseJson>(payload);
    if (!reply) {
        co_return Failed<Teams>(Unreadable<SearchTeamsServiceError>(SearchTeamsRpc, reply.Error()));
    }
    co_return Reply(SearchTeamsResponseJsonExtensions::ToTeamList(reply.Value(), teamsTagsConfigs_),
                    Option<SearchTeamsServiceError>());
}

Task<TeamsServiceReply<Option<GetTeamTimelineResult>, GetTeamTimelineMessagesServiceError>>
TeamsService::GetTimelineMessages(CancellationToken ct) {
    using Reply = TeamsServiceReply<Option<GetTeamTimelineResult>, GetTeamTimelineMessagesServiceError>;
    const Connection connection = co_await Connect(ct);
    if (!connection) {
        co_return Failed<GetTeamTimelineResult>(GetTeamTimelineMessagesServiceError(NoSessionMessage));
    }
    // Sent without a request body; the procedure gets only the session to go by.
    auto [payload, error] = co_await Payload<GetTeamTimelineMessagesServiceError>(
        connection.client->RpcAsync(*connection.session, GetTeamTimelineRpc));
    if (error.HasValue()) {
        co_return Reply(Option<GetTeamTimelineResult>(), std::move(error));
    }
    // Outside a team there is no feed, and nothing is wrong.
    if (HoldsNothing(payload)) {
        co_return Reply();
    }
    auto reply = Platform::Json::FromJson<GetTeamTimelineResult>(payload);
    if (!reply) {
        co_return Failed<GetTeamTimelineResult>(
            Unreadable<GetTeamTimelineMessagesServiceError>(GetTeamTimelineRpc, reply.Error()));
    }
    // The parsed value is the result itself, with no conversion and no tag configuration involved.
    co_return Reply(std::move(reply).Value(), Option<GetTeamTimelineMessagesServiceError>());
}

// The shared path of the three wave methods, which differ only in procedure and error type. The
// frame keeps the pointer `rpc`, not its text, so the text must outlive the task; a temporary
// string's c_str() would not.
template <class TError>
Task<TeamsServiceReply<Option<TeamsEnergyWaveResult>, TError>> TeamsService::EnergyWaveCall(
    const char* rpc, CancellationToken ct) {
    using Reply = TeamsServiceReply<Option<TeamsEnergyWaveResult>, TError>;
    const Connection connection = co_await Connect(ct);
    if (!connection) {
        co_return Failed<TeamsEnergyWaveResult>(TError(NoSessionMessage));
    }
    auto [payload, error] = co_await Payload<TError>(connection.client->RpcAsync(*connection.session, rpc));
    if (error.HasValue()) {
        co_return Reply(Option<TeamsEnergyWaveResult>(), std::move(error));
    }
    // No blank check comes first, unlike in the other payload readers: what an empty reply means
    // is left to this parser.
    auto wave = TeamsEnergyWaveResult::EnergyWaveResultFromResponse(payload);
    // A wave that cannot be read is not "no wave": the caller must not take it for one.
    if (!wave) {
        // The parser's detail goes to the log only, while the caller gets the fixed message.
        // Unreadable would put the detail into the error as well.
        TWDebug::LogException(Tarnwick::Interfaces::SerializationException(
            std::string("The reply of ") + rpc + " could not be read: " + wave.Error().ToString()));
        co_return Failed<TeamsEnergyWaveResult>(TError(UnreadableReplyMessage));
    }
    co_return Reply(std::move(wave).Value(), Option<TError>());
}

Task<TeamsServiceReply<Option<TeamsEnergyWaveResult>, GetEnergyWaveTeamsServiceError>>
TeamsService::GetEnergyWave(CancellationToken ct) {
    // Not a coroutine: it passes on the task of EnergyWaveCall, which holds its own token, so
    // nothing here has to stay alive.
    return EnergyWaveCall<GetEnergyWaveTeamsServiceError>(EnergyWaveGetRpc, std::move(ct));
}

Task<TeamsServiceReply<Option<TeamsEnergyWaveResult>, CreateOrContributeEnergyWaveTeamsServiceError>>
TeamsService::CreateOrContributeToEnergyWave(CancellationToken ct) {
    // Starting a wave and contributing to one are a single procedure, so the choice between them
    // is not made on this side.
    return EnergyWaveCall<CreateOrContributeEnergyWaveTeamsServiceError>(EnergyWaveCreateOrCheerRpc,
                                                                         std::move(ct));
}

Task<TeamsServiceReply<Option<TeamsEnergyWaveResult>, CollectEnergyWaveRewardTeamsServiceError>>
TeamsService::CollectEnergyWaveReward(CancellationToken ct) {
    // The request names no wave, only the procedure.
    return EnergyWaveCall<CollectEnergyWaveRewardTeamsServiceError>(EnergyWaveCollectRpc, std::move(ct));
}

}  // namespace Tarnwick::Quillmoor::Teams
