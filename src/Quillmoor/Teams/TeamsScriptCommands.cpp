/*
 * Lets automation scripts drive the teams feature: create, join, accept, leave, rename, promote,
 * kick, and dump the state as JSON. Each command is a coroutine that calls the teams controller
 * and then logs one line with the outcome, often after reading the team back to see what really
 * happened. Initialize registers the handlers, which start the coroutine through Play; Play
 * remembers the latest operation so that the dump can wait for it. Dispose cancels the shared
 * token and removes the commands.
 */
#include "Quillmoor/Teams/TeamsScriptCommands.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/TimeoutException.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/Teams/ITeamsService.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamMemberProfile.h"
#include "Quillmoor/Teams/TeamMemberStateHelper.h"
#include "Quillmoor/Teams/TeamsController.h"
#include "Quillmoor/Teams/TeamsMembershipStatusExtensions.h"
#include "Quillmoor/Teams/TeamsScriptPlay.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Automation::ScriptFailure;
using Tarnwick::Common::Option;
using TeamPtr = std::shared_ptr<Team>;

// How long a dump waits for the last team command to end.
constexpr double DumpWaitSeconds = 20;

// Gives every outcome the same "command: outcome" form, so a log reader can match on the command
// name.
void Log(const char* command, const std::string& outcome) {
    Platform::Engine::Debug::Log(std::string(command) + ": " + outcome);
}

// Being without a team counts as None, so callers can compare a status without first testing for a
// team.
TeamsMembershipStatus StatusOf(const ITeamsController::TeamOption& team) {
    return team.Match([](const TeamPtr& current) { return current->MembershipStatus(); },
                      [] { return TeamsMembershipStatus::None; });
}

// An empty option means success and becomes "ok"; otherwise the error's identifier is logged. A
// template, because the controller's calls have different error types.
template <class TError>
std::string Outcome(const Option<TError>& error) {
    return error.Match([](const TError& e) { return e.Identifier(); }, [] { return std::string("ok"); });
}

// Like the other coroutines here, takes its arguments by value: it goes on running after the
// handler that started it has returned, and references to the script line would dangle.
Task<> CreateTeam(std::shared_ptr<TeamsController> teams, TeamsInformation information,
                  CancellationToken ct) {
    const auto error = co_await teams->CreateTeam(std::move(information), ct);
    if (error.HasValue()) {
        Log(TeamsScriptCommands::CreateCommandName, Outcome(error));
        co_return;
    }
    // No error is not taken as proof. The command reports "ok" only when the player is now the
    // Leader of the current team.
    const auto team = co_await teams->GetCurrentTeamCached(ct);
    Log(TeamsScriptCommands::CreateCommandName,
        StatusOf(team) == TeamsMembershipStatus::Leader ? "ok" : "no team was made");
}

Task<> JoinTeam(std::shared_ptr<TeamsController> teams, std::string name, CancellationToken ct) {
    const auto found = co_await teams->SearchTeamsWithSearchParameters(
        TeamsSearchParameters(name, true, true, TeamsTagList()), ct);
    TeamPtr team;
    for (const auto& candidate : found) {
        // The search may return teams that merely resemble the name, so an exact, case-sensitive
        // match is required. A search for "Fox" that yields "Foxes" and "Fox" picks the second; of
        // several teams with the same name the first is taken.
        if (!team && candidate->Name() == name) {
            team = candidate;
        }
    }
    if (!team) {
        Log(TeamsScriptCommands::JoinCommandName, "no team is named " + name);
        co_return;
    }
    co_await teams->JoinTeam(team, ct);
    const auto current = co_await teams->GetCurrentTeamCached(ct);
    // The group must be the one asked for, since the player may still be in another team. Any
    // status but None is accepted, so a closed team that has put the player on its waiting list as
    // Candidate also logs "ok".
    const bool joined = current.Exists([&](const TeamPtr& t) { return t->GroupID() == team->GroupID(); }) &&
                        StatusOf(current) != TeamsMembershipStatus::None;
    Log(TeamsScriptCommands::JoinCommandName, joined ? "ok" : "refused");
}

// The player's team's users as the server lists them, without profiles.
Task<std::vector<std::shared_ptr<const ITeamMemberProfile>>> Members(std::shared_ptr<ITeamsService> service,
                                                                     TeamPtr team, CancellationToken ct) {
    // A failed request is not reported separately; callers work with whatever members came back.
    auto [members, error] = co_await service->GetTeamMembers(team, ct);
    std::vector<std::shared_ptr<const ITeamMemberProfile>> profiles;
    for (const auto& member : members) {
        // The empty profile option fills the place of the public profile, which the commands do
        // not need: they read only user id and state.
        profiles.push_back(std::make_shared<TeamMemberProfile>(member, PlayerProfile::PublicProfileOption()));
    }
    co_return profiles;
}

Task<> AcceptJoinRequests(std::shared_ptr<TeamsController> teams, std::shared_ptr<ITeamsService> service,
                          CancellationToken ct) {
    // Asks for a fresh team instead of the cached one, so that requests made a moment ago by other
    // players are included.
    const auto current = co_await teams->UpdateCurrentTeam(ct);
    const TeamPtr team = current.GetOrElse(nullptr);
    if (!team) {
        Log(TeamsScriptCommands::AcceptCommandName, "no team");
        co_return;
    }
    const auto members = co_await Members(service, team, ct);
    // Requests are accepted one after another, each awaited before the next starts. With no
    // request waiting the loop does nothing and the command still ends in "ok".
    for (const auto& member : members) {
        if (member->State() == TeamMemberState::JoinRequested) {
            co_await teams->AcceptJoinRequest(member, ct);
        }
    }
    // Judged by the controller's last team update, not by each single acceptance.
    Log(TeamsScriptCommands::AcceptCommandName,
        teams->HasCurrentTeamUpdateFailed() ? "the team could not be asked" : "ok");
}

Task<> LeaveTeam(std::shared_ptr<TeamsController> teams, CancellationToken ct) {
    co_await teams->LeaveTeam(ct);
    // Success means that no current team is left, whatever the leave call itself did.
    const auto current = co_await teams->GetCurrentTeamCached(ct);
    Log(TeamsScriptCommands::LeaveCommandName, current.HasValue() ? "still in the team" : "ok");
}

Task<> RenameTeam(std::shared_ptr<TeamsController> teams, std::string name, CancellationToken ct) {
    const auto current = co_await teams->UpdateCurrentTeam(ct);
    const TeamPtr team = current.GetOrElse(nullptr);
    if (!team) {
        Log(TeamsScriptCommands::RenameCommandName, "no team");
        co_return;
    }
    // An edit sends the complete set of settings, so all but the name are copied from the freshly
    // fetched team; leaving one out would overwrite it.
    TeamsInformation information(name, team->IsOpen(), team->MinLevel(), team->LogoID(), team->Tags());
    Log(TeamsScriptCommands::RenameCommandName,
        Outcome(co_await teams->EditTeamInformation(team, std::move(information), ct)));
}

// Promotes or kicks the first member who is not the player.
Task<> ActOnMember(std::shared_ptr<TeamsController> teams, std::shared_ptr<ITeamsService> service,
                   std::string ownId, bool promote, CancellationToken ct) {
    const char* command =
        promote ? TeamsScriptCommands::PromoteCommandName : TeamsScriptCommands::KickCommandName;
    const auto current = co_await teams->UpdateCurrentTeam(ct);
    const TeamPtr team = current.GetOrElse(nullptr);
    if (!team) {
        Log(command, "no team");
        co_return;
    }
    std::shared_ptr<const ITeamMemberProfile> other;
    const auto members = co_await Members(service, team, ct);
    for (const auto& member : members) {
        // Takes the first user in the server's order whose id differs from the player's. The state
        // is not looked at, so a user with a waiting join request counts too.
        if (!other && member->UserID() != ownId) {
            other = member;
        }
    }
    if (!other) {
        Log(command, "no other member");
        co_return;
    }
    if (promote) {
        co_await teams->PromoteTeamMember(other, ct);
    } else {
        co_await teams->KickMemberOrRejectJoinRequest(other, ct);
    }
    // Says that the call has ended and for whom; the controller's result is not examined.
    Log(command, "done for " + other->UserID());
}

// Builds the JSON that scripts inspect. The team, members and timeline come directly from the
// service, while the last two entries describe the controller's cache, so the two views can be
// compared.
Task<std::string> DumpTeam(std::shared_ptr<ITeamsService> service, std::shared_ptr<TeamsController> teams,
                           Task<> lastOperation, CancellationToken ct) {
    bool pending = false;
    // An invalid task means that no command has been played yet, and there is nothing to wait for.
    if (lastOperation.IsValid() && !lastOperation.IsCompleted()) {
        // An operation held by a screen nobody answers would hold the dump for ever.
        try {
            co_await Platform::Async::Timeout(lastOperation,
                                              Platform::TimeSpan::FromSeconds(DumpWaitSeconds));
        } catch (const Platform::Async::TimeoutException&) {
            // The dump goes on after the 20 seconds and marks itself as taken in mid-operation.
            pending = true;
        }
    }
    // The three main keys are set up front so that they exist even without a team: null and two
    // empty arrays. The ordered type keeps keys in insertion order, which makes dumps easy to
    // compare.
    nlohmann::ordered_json dump = {{"team", nullptr},
                                   {"members", nlohmann::ordered_json::array()},
                                   {"timeline", nlohmann::ordered_json::array()}};
    if (pending) {
        // This key is present only when the wait ran out; readers must treat its absence as false.
        dump["pending"] = true;
    }
    auto [current, error] = co_await service->GetCurrentTeam(ct);
    // The option is walked like a list of at most one element, so "error" appears only when the
    // request failed.
    for (const auto& failure : error) {
        dump["error"] = failure.Message;
    }
    const TeamPtr team = current.GetOrElse(nullptr);
    // Members and timeline are requested only for an existing team.
    if (team) {
        dump["team"] = {
            {"GroupID", team->GroupID()},
            {"TeamID", team->TeamID()},
            {"Name", team->Name()},
            {"IsOpen", team->IsOpen()},
            {"MinLevel", team->MinLevel()},
            {"MemberCount", team->MemberCount()},
            {"MaxMemberCount", team->MaxMemberCount()},
            {"MembershipStatus", TeamsMembershipStatusExtensions::ToString(team->MembershipStatus())}};
        auto [members, membersError] = co_await service->GetTeamMembers(team, ct);
        for (const auto& member : members) {
            dump["members"].push_back(
                {{"UserID", member.UserID()}, {"State", TeamMemberStateHelper::ToString(member.State())}});
        }
        auto [timeline, timelineError] = co_await service->GetTimelineMessages(ct);
        for (const auto& result : timeline) {
            for (const auto& message : result.Messages()) {
                // Only the key of each message is kept, in the order in which the results deliver
                // them.
                dump["timeline"].push_back(message.messageKey);
            }
        }
    }
    // Stays null when the controller has no cache expiry to report.
    dump["cachedUntil"] = nullptr;
    for (const auto& until : teams->CachedUntil()) {
        dump["cachedUntil"] = until.ToIsoString();
    }
    dump["lastUpdateFailed"] = teams->HasCurrentTeamUpdateFailed();
    co_return dump.dump(2);
}

// Reads the optional level argument of the create command, and ends the command with a script
// error when it is unusable.
int32_t ReadMinLevel(const std::string& text) {
    int32_t level = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    // from_chars stops at the first character it cannot use, so the end position is checked as
    // well: "12" gives 12, while "12x" stops after two characters and is refused. Empty text and
    // numbers too large for 32 bits set the error code, and "-1" parses but fails the last test.
    if (ec != std::errc() || end != text.data() + text.size() || level < 0) {
        throw ScriptFailure::Error(std::string(TeamsScriptCommands::CreateCommandName) +
                                   ": the minimum level must be a whole number of 0 or more, not '" + text +
                                   "'");
    }
    return level;
}

}  // namespace

// The dependencies are lazy, so building this object does not build them; each is fetched when a
// command first needs it.
TeamsScriptCommands::TeamsScriptCommands(
    Platform::Di::Lazy<ITeamsService> teamsService, Platform::Di::Lazy<TeamsController> teamsController,
    Platform::Di::Lazy<Tarnwick::UI::IUIRootController> uiRootController,
    Platform::Di::Lazy<OnlinePlay::IOnlinePlayController> onlinePlayController)
    : teamsService_(std::move(teamsService)),
      teamsController_(std::move(teamsController)),
      uiRootController_(std::move(uiRootController)),
      onlinePlayController_(std::move(onlinePlayController)) {}

// Covers the case where nobody called Dispose; the registered handlers capture this object and
// must not outlive it.
TeamsScriptCommands::~TeamsScriptCommands() {
    Dispose();
}

// Every command goes through here. The returned task is what the script waits on, and it may end
// before the operation does, when a screen comes up that the script itself has to answer.
Task<> TeamsScriptCommands::Play(Task<> operation) {
    // Stored before the move below, which would leave nothing to remember. A new command replaces
    // the previous operation, so the dump waits only for the latest.
    lastOperation_ = operation;
    return PlayUntilDoneOrScreen(std::move(operation), uiRootController_.Value(), lifetime_.Token());
}

void TeamsScriptCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    // One token is shared by all handlers, so a single Cancel in Dispose reaches every running
    // command.
    const CancellationToken token = lifetime_.Token();
    using Platform::Automation::ScriptContext;
    using Platform::Automation::ScriptLine;
    // The two numbers are the fewest and most arguments, not counting the command's name. "NAME
    // closed 12" makes a closed team from level 12; "NAME open" has two arguments, and the level
    // becomes 0.
    registry.Register(CreateCommandName, std::string(CreateCommandName) + " NAME open|closed [MINLEVEL]", 2,
                      3, [this, token](ScriptContext& /*context*/, const ScriptLine& line) {
                          const std::string& type = line.args[1];
                          // Checked before the coroutine is started, so a mistyped line fails
                          // without touching the server or replacing the remembered operation.
                          if (type != "open" && type != "closed") {
                              throw ScriptFailure::Error(std::string(CreateCommandName) +
                                                         ": the team is open or closed, not '" + type + "'");
                          }
                          const int32_t minLevel = line.args.size() > 2 ? ReadMinLevel(line.args[2]) : 0;
                          return Play(CreateTeam(teamsController_.Value(),
                                                 TeamsInformation(line.args[0], type == "open", minLevel,
                                                                  std::string(), TeamsTagList()),
                                                 token));
                      });
    registry.Register(JoinCommandName, std::string(JoinCommandName) + " NAME", 1, 1,
                      [this, token](ScriptContext& /*context*/, const ScriptLine& line) {
                          return Play(JoinTeam(teamsController_.Value(), line.args[0], token));
                      });
    registry.Register(
        AcceptCommandName, AcceptCommandName, 0, 0,
        [this, token](ScriptContext& /*context*/, const ScriptLine& /*line*/) {
            return Play(AcceptJoinRequests(teamsController_.Value(), teamsService_.Value(), token));
        });
    registry.Register(LeaveCommandName, LeaveCommandName, 0, 0,
                      [this, token](ScriptContext& /*context*/, const ScriptLine& /*line*/) {
                          return Play(LeaveTeam(teamsController_.Value(), token));
                      });
    registry.Register(RenameCommandName, std::string(RenameCommandName) + " NAME", 1, 1,
                      [this, token](ScriptContext& /*context*/, const ScriptLine& line) {
                          return Play(RenameTeam(teamsController_.Value(), line.args[0], token));
                      });
    // Both commands share one handler body; promote is captured by value, giving each registration
    // its own copy.
    for (const bool promote : {true, false}) {
        const char* name = promote ? PromoteCommandName : KickCommandName;
        registry.Register(
            name, name, 0, 0, [this, token, promote](ScriptContext& /*context*/, const ScriptLine&) {
                // Read at the time of the command and not at registration, since the player's id
                // may not be known that early.
                const std::string ownId =
                    onlinePlayController_.Value()->GetPlayerUserID().GetOrElse(std::string());
                return Play(
                    ActOnMember(teamsController_.Value(), teamsService_.Value(), ownId, promote, token));
            });
    }
    // lastOperation_ is read when the dump is requested, so it is the latest operation at that
    // moment.
    dumpCommand_ = registry.RegisterAsyncDump(DumpCommandName, [this, token] {
        return DumpTeam(teamsService_.Value(), teamsController_.Value(), lastOperation_, token);
    });
    // Set last, after all registrations, and read by Dispose to know that there is something to
    // remove.
    registered_ = true;
}

// Cancels first, so that running commands are told to stop even if nothing was registered.
void TeamsScriptCommands::Dispose() {
    lifetime_.Cancel();
    // Reads and clears the flag in one step, so a second call, such as the one from the
    // destructor, does not unregister commands again.
    if (std::exchange(registered_, false)) {
        auto& registry = Platform::Automation::CommandRegistry::Global();
        // Must list the same names as Initialize registers; a name forgotten here would leave a
        // handler pointing to a destroyed object.
        for (const char* name : {CreateCommandName, JoinCommandName, AcceptCommandName, LeaveCommandName,
                                 RenameCommandName, PromoteCommandName, KickCommandName}) {
            registry.Unregister(name);
        }
        // The dump is held by a subscription instead of a name, and replacing it with an empty one
        // releases it.
        dumpCommand_ = Platform::Subscription();
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
