/*
 * Runs the player's side of teams: joining, leaving, managing, creating, editing and searching, by
 * way of the teams service, popups and the save. The current team lives in one cached request; a
 * successful refresh raises the state event and hands the team to analytics. Changes go to the
 * server first, and prices, events and analytics follow once it has agreed. Coroutines take
 * shared_from_this() before they wait, so the controller has to be owned by a shared_ptr.
 * Initialize registers the idle handler; Dispose removes it and cancels the controller's own work.
 */
#include "Quillmoor/Teams/TeamsController.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Common/Caching/TimeoutCacheValidator.h"
#include "Common/Logging/TWDebug.h"
#include "Common/Utility/StringExtensions.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/GameSave/Commands/General/AddCoinsCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddGemsCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTaskSave.h"
#include "Quillmoor/GameSave/TaskSaveTask.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerResources/INotEnoughCoinsController.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/Teams/ITeamNameValidator.h"
#include "Quillmoor/Teams/ITeamsAnalyticsController.h"
#include "Quillmoor/Teams/ITeamsConfig.h"
#include "Quillmoor/Teams/ITeamsService.h"
#include "Quillmoor/Teams/ITeamsTutorialsController.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamMemberProfile.h"
#include "Quillmoor/Teams/TeamsConfigOptionExtensions.h"
#include "Quillmoor/Teams/UI/TeamsEditTeamInformationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsInformationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsLeaveConfirmationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsLeaveWhileLeaderUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsLogoSpritePickerUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsMemberKickConfirmationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsMemberPromoteConfirmationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectorUIRoot.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockScope.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

using Platform::Async::Task;
using Tarnwick::Common::Option;
using UIBlock::UIBlockScope;
using UIBlock::UIBlockState;
using TeamPtr = ITeamsController::TeamPtr;
using TeamOption = ITeamsController::TeamOption;

// Passes a dependency through or throws while the controller is being built, so later methods can
// use the pointer without a check. The name ends up in the message: "clock" gives
// "TeamsController: no clock".
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> dependency, const char* name) {
    if (!dependency) {
        throw std::invalid_argument(std::string("TeamsController: no ") + name);
    }
    return dependency;
}

// No team reads as None, so callers compare one status instead of handling the empty option first.
TeamsMembershipStatus StatusOf(const TeamOption& team) {
    return team.Match([](const TeamPtr& current) { return current->MembershipStatus(); },
                      [] { return TeamsMembershipStatus::None; });
}

// The same team object seen as const, so analytics can't change it through this pointer. An empty
// option stays empty.
Option<std::shared_ptr<const Team>> ReadOnly(const TeamOption& team) {
    return team.Map([](const TeamPtr& current) { return std::shared_ptr<const Team>(current); });
}

// `teams` without the one of `groupID`, in their order, behind `first`.
ITeamsSearchController::TeamList InFront(const TeamPtr& first,
                                         const ITeamsSearchController::TeamList& teams) {
    // `first` must not be null, because its GroupID is read for the comparison. Null entries are
    // dropped on the way. With B in front, the list A, B, C becomes B, A, C, so the team doesn't
    // appear twice.
    ITeamsSearchController::TeamList list{first};
    for (const auto& team : teams) {
        if (team && team->GroupID() != first->GroupID()) {
            list.push_back(team);
        }
    }
    return list;
}

}  // namespace

// Used when there is no configuration or when its list is empty. The vector is built once, so the
// returned reference stays valid.
const std::vector<int32_t>& TeamsController::DefaultLevelLimits() {
    static const std::vector<int32_t> limits{12, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
    return limits;
}

// Three arguments may be null: the tags table, the configuration and the tutorials. The methods
// that use them test for that. Another missing dependency throws from here. A null configuration
// leaves teams off and locked, while prices and tag limits fall back to their defaults.
TeamsController::TeamsController(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<ITeamsService> teamsService,
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
    std::shared_ptr<TagTable> teamsTagsConfigs, std::shared_ptr<ITeamsConfig> teamsConfig,
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
    std::shared_ptr<ITeamNameValidator> teamNameValidator,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
    std::shared_ptr<ITeamsTutorialsController> teamsTutorialsController,
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController,
    std::shared_ptr<ITeamsAnalyticsController> teamsAnalyticsController,
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
    std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController)
    : gameSaveController_(Required(std::move(gameSaveController), "save controller")),
      uiRootController_(Required(std::move(uiRootController), "screen controller")),
      teamsService_(Required(std::move(teamsService), "teams service")),
      uiBlockController_(Required(std::move(uiBlockController), "input blocks")),
      teamsTagsConfigs_(std::move(teamsTagsConfigs)),
      teamsConfig_(std::move(teamsConfig)),
      onlinePlayController_(Required(std::move(onlinePlayController), "game-server calls")),
      teamNameValidator_(Required(std::move(teamNameValidator), "name rules")),
      timeController_(Required(std::move(timeController), "clock")),
      playerLevelAggregate_(Required(std::move(playerLevelAggregate), "player level")),
      teamsTutorialsController_(std::move(teamsTutorialsController)),
      applicationFlowController_(Required(std::move(applicationFlowController), "idle pipeline")),
      teamsAnalyticsController_(Required(std::move(teamsAnalyticsController), "teams analytics")),
      playerResourceProvider_(Required(std::move(playerResourceProvider), "balances")),
      notEnoughCoinsController_(Required(std::move(notEnoughCoinsController), "coins offer")) {}

TeamsController::~TeamsController() {
    // Cancels work that runs on the controller's own token. The idle handler can't be removed
    // here, because shared_from_this() no longer works during destruction; Dispose does that.
    lifetime_.Cancel();
}

// Gates

bool TeamsController::IsFeatureEnabled() const {
    // A missing configuration means off, unlike the prices, which then have defaults.
    return teamsConfig_ != nullptr && teamsConfig_->IsEnabled();
}

bool TeamsController::IsFeatureUnlocked() const {
    // Reaching the level is enough: with an unlock level of 12, a player of level 12 has teams and
    // one of level 11 does not.
    return teamsConfig_ != nullptr && playerLevelAggregate_->PlayerLevel() >= teamsConfig_->UnlockLevel();
}

int32_t TeamsController::PlayerLevel() const {
    return playerLevelAggregate_->PlayerLevel();
}

// The current team

Task<TeamOption> TeamsController::UpdateCurrentTeam(Ct ct) {
    // With the feature off the server isn't asked, and the cache and the listeners are left alone.
    if (!IsFeatureEnabled()) {
        co_return TeamOption();
    }
    const auto self = shared_from_this();
    // Starts a new request even while the cached one is valid. The local keeps the entry alive if
    // another refresh replaces the member during the wait. The caller's token goes to the wait,
    // not to the request, which others may share.
    const std::shared_ptr<CachedTeamTask> refresh = StartRefresh();
    co_return co_await refresh->GetResultAsync(ct);
}

Task<TeamOption> TeamsController::GetCurrentTeamCached(Ct ct) {
    if (!IsFeatureEnabled()) {
        co_return TeamOption();
    }
    const auto self = shared_from_this();
    // An entry is cached when its request starts, not when the answer arrives, so callers that
    // find it valid share one request. The copy below keeps the entry alive while this caller
    // waits on it.
    if (cachedCurrentTeamTask_ && cachedCurrentTeamTask_->IsValid()) {
        const std::shared_ptr<CachedTeamTask> cached = cachedCurrentTeamTask_;
        co_return co_await cached->GetResultAsync(ct);
    }
    co_return co_await UpdateCurrentTeam(ct);
}

Task<bool> TeamsController::IsCurrentUserInTeam(Ct ct) {
    const auto self = shared_from_this();
    const TeamOption team = co_await GetCurrentTeamCached(ct);
    // A player whose join request is still pending is a Candidate, which doesn't count as being in
    // the team.
    const TeamsMembershipStatus status = StatusOf(team);
    co_return status == TeamsMembershipStatus::Member || status == TeamsMembershipStatus::Leader;
}

std::shared_ptr<TeamsController::CachedTeamTask> TeamsController::StartRefresh() {
    // The expiry counts from the moment the request starts.
    const Platform::DateTime expiry =
        timeController_->CurrentUtc() + Platform::TimeSpan::FromMinutes(CacheMinutes);
    // Numbers this refresh, so a failing fetch can tell whether a newer one has started since. The
    // number has to be taken before the fetch begins, because the fetch may fail before control
    // comes back here.
    const uint64_t refresh = ++refreshes_;
    // The entry in force so far goes along with the fetch, which puts it back on failure.
    // Otherwise the failed request would hold the cache until its expiry.
    std::shared_ptr<CachedTeamTask> previous = cachedCurrentTeamTask_;
    auto entry = std::make_shared<CachedTeamTask>(
        FetchCurrentTeam(refresh, previous),
        std::make_shared<Tarnwick::Common::TimeoutCacheValidator>(
            expiry, std::static_pointer_cast<const Tarnwick::Interfaces::IUtcClock>(timeController_)));
    // A fetch that already failed left the previous entry in force.
    if (failedRefresh_ != refresh) {
        cachedCurrentTeamTask_ = entry;
    }
    return entry;
}

// Runs on the controller's token because several callers can wait for the same fetch, and one
// giving up must not cancel it for the others. An error from the service isn't passed on: the
// result is then the last known team, which is empty if none was fetched before.
Task<TeamOption> TeamsController::FetchCurrentTeam(uint64_t refresh,
                                                   std::shared_ptr<CachedTeamTask> previous) {
    const auto self = shared_from_this();
    auto [team, error] = co_await teamsService_->GetCurrentTeam(lifetime_.Token());
    if (error.HasValue()) {
        // A server that could not be asked says nothing about the team: what was known stays, and no
        // screen is told the player left.
        failedRefresh_ = refresh;
        lastUpdateFailed_ = true;
        for (const auto& failure : error) {
            TWDebug::LogWarning("The current team could not be fetched, keeping the last answer: " +
                                failure.Message);
        }
        // Restores the old entry just when this is still the newest refresh. If refresh 4 fails
        // after refresh 5 has started, refreshes_ is 5 and the cache is left to refresh 5.
        if (refreshes_ == refresh) {
            cachedCurrentTeamTask_ = std::move(previous);
        }
        co_return lastKnownTeam_;
    }
    const TeamOption current = team;
    // Stored before the event goes out, so the kept answer is up to date when listeners run. They
    // are called after each successful fetch, even if the team is the same as before. An empty
    // option is a proper answer here: the player has no team.
    lastKnownTeam_ = current;
    lastUpdateFailed_ = false;
    teamsStateUpdated_.Invoke(current, StatusOf(current));
    teamsAnalyticsController_->SetCurrentTeamUserProperty(ReadOnly(current));
    co_return current;
}

Option<Platform::DateTime> TeamsController::CachedUntil() const {
    if (!cachedCurrentTeamTask_) {
        return {};
    }
    // The end is known just for an entry that expires by time; no entry, or one with another
    // validator, gives an empty option. For an entry made by StartRefresh it is the start of the
    // request plus CacheMinutes.
    const auto validator = std::dynamic_pointer_cast<const Tarnwick::Common::TimeoutCacheValidator>(
        cachedCurrentTeamTask_->Validator());
    if (!validator) {
        return {};
    }
    return validator->EndTime();
}

// Start-up and idle

Task<> TeamsController::Run(Ct ct) {
    // For players who have the feature but not yet its level. Handle tests the opposite level
    // condition, so at a given level at most one of the two shows its tutorial.
    if (!IsFeatureEnabled() || IsFeatureUnlocked() || !teamsTutorialsController_) {
        co_return;
    }
    const auto self = shared_from_this();
    // The teaser depends on the saved tasks: a single one with TeaserTaskId, in whichever task
    // list, is enough. Without it the player sees nothing at this point.
    bool hasTeaserTask = false;
    const auto save = gameSaveController_->GetReadOnlySave();
    for (const auto& tasks : save->TaskSave()) {
        for (const auto& task : tasks->Tasks()) {
            hasTeaserTask = hasTeaserTask || task.TaskID() == TeaserTaskId;
        }
    }
    if (hasTeaserTask) {
        co_await teamsTutorialsController_->TryShowTeamsTeaserTutorial(ct);
    }
}

Task<> TeamsController::Handle(Ct ct) {
    // The counterpart of Run for players who have reached the level. Nothing is left to do after
    // the tutorial, so its task is returned directly and no coroutine is needed here.
    if (!IsFeatureEnabled() || !IsFeatureUnlocked() || !teamsTutorialsController_) {
        return Task<>::CompletedTask();
    }
    return teamsTutorialsController_->TryShowTeamsLaunchTutorial(std::move(ct));
}

void TeamsController::Initialize() {
    // Registering hands out a shared_ptr to this controller, which is why it can't be done in the
    // constructor: shared_from_this() would throw there. The flag is set after the call, so a
    // registration that throws isn't undone later.
    const auto self = shared_from_this();
    applicationFlowController_->RegisterIdleHandler(self);
    registeredIdleHandler_ = true;
}

void TeamsController::Dispose() {
    lifetime_.Cancel();
    // Swapping the flag to false makes a second Dispose skip the removal, and a controller that
    // was not initialized has nothing removed.
    if (std::exchange(registeredIdleHandler_, false)) {
        applicationFlowController_->UnRegisterIdleHandler(shared_from_this());
    }
}

// Shared steps

Task<> TeamsController::ShowConnectionFailure(Ct ct) {
    // Waits for the popup to complete, so the steps that callers run next start after it.
    const auto handle = General::UI::ConnectionFailureUIRoot::Show(*uiRootController_, ct);
    co_await handle->OnComplete();
}

Task<TeamOption> TeamsController::ShowErrorAndUpdateCurrentTeam(bool hasError, Ct ct) {
    const auto self = shared_from_this();
    // The refresh below runs with or without an error: after a success the team has changed, and
    // after a failure the server's view may differ from the one on screen. The popup comes first.
    if (hasError) {
        co_await ShowConnectionFailure(ct);
    }
    co_return co_await UpdateCurrentTeam(ct);
}

// Membership

Task<> TeamsController::JoinTeam(TeamPtr team, Ct ct) {
    const auto self = shared_from_this();
    // The scope is a local of the coroutine, so it spans the popups, the server call and the final
    // refresh, and it ends on the early returns too.
    const UIBlockScope block(uiBlockController_->SetState(UIBlockState::Overlay, "JoinTeam"));
    const TeamOption current = co_await GetCurrentTeamCached(ct);
    // A pending request is withdrawn before the new one is sent. LeaveTeam asks the player no
    // question in that state, so this adds no leave popup to the join.
    if (StatusOf(current) == TeamsMembershipStatus::Candidate) {
        co_await LeaveTeam(ct);
    }
    const auto error = co_await teamsService_->JoinTeam(team, ct);
    // A refused join returns before the analytics, the status change and the event, so listeners
    // aren't told of a team the server didn't grant.
    if (error.HasValue()) {
        for (const auto& failure : error) {
            TWDebug::LogWarning("Couldn't join the team reason:\n" + failure.Message);
        }
        co_await ShowConnectionFailure(ct);
        co_return;
    }
    // An open team takes the player in at once, while a closed one gets a request and the player
    // stays a Candidate until it is answered. The same event follows in both cases, so the status
    // has to be set before it: that is how listeners can tell the two apart.
    if (team->IsOpen()) {
        teamsAnalyticsController_->SendJoinTeam(*team);
        team->SetMembershipStatus(TeamsMembershipStatus::Member);
    } else {
        teamsAnalyticsController_->SendRequestJoinTeam(*team);
        team->SetMembershipStatus(TeamsMembershipStatus::Candidate);
    }
    currentUserJoinedTeam_.Invoke(team);
    co_await UpdateCurrentTeam(ct);
}

Task<> TeamsController::LeaveTeam(Ct ct) {
    const auto self = shared_from_this();
    const UIBlockScope block(uiBlockController_->SetState(UIBlockState::Overlay, "LeaveTeam"));
    // Asks the server rather than the cache, because the role and the member count decide below
    // whether the player may leave, and an old count could hide members who joined since. If the
    // server can't answer, the last known team is used.
    const TeamOption current = co_await UpdateCurrentTeam(ct);
    const TeamPtr team = current.GetOrElse(nullptr);
    if (!team) {
        co_return;
    }
    const bool isLeader = team->MembershipStatus() == TeamsMembershipStatus::Leader;
    const bool isRequest = team->MembershipStatus() == TeamsMembershipStatus::Candidate;
    // Withdrawing a request needs no confirmation. JoinTeam and CreateTeam rely on this when they
    // come here to clear a pending request.
    if (!isRequest) {
        // A leader may go just when alone. With a MemberCount of 1 the question below is asked;
        // with 3 the notice is shown and the team stays as it is.
        if (isLeader && team->MemberCount() != 1) {
            // The team would be left without a leader.
            const auto notice = TeamsLeaveWhileLeaderUIRoot::Show(*uiRootController_, ct);
            co_await notice->OnComplete();
            co_return;
        }
        const auto question = uiRootController_->ShowUI<TeamsLeaveConfirmationUIRoot>(
            std::make_shared<TeamsLeaveConfirmationUIHandle>(isLeader), ct, {}, true);
        const auto answer = co_await question->OnCompleteWithResult();
        if (answer != TeamsConfirmationPopupUIResult::OK) {
            co_return;
        }
    }
    const auto error = co_await teamsService_->LeaveTeam(team, ct);
    if (error.HasValue()) {
        for (const auto& failure : error) {
            TWDebug::LogWarning("Couldn't leave the team reason:\n" + failure.Message);
        }
        co_await ShowConnectionFailure(ct);
        // After a failed leave the screen may be out of date, so the team is fetched again before
        // the call ends.
        co_await UpdateCurrentTeam(ct);
        co_return;
    }
    // Uses the role read before the server call. A leader gets this far just as the sole member,
    // so leaving is reported as deleting the team.
    if (isLeader) {
        teamsAnalyticsController_->SendDeleteTeam(*team);
    } else if (isRequest) {
        teamsAnalyticsController_->SendCancelJoinTeam(*team);
    } else {
        teamsAnalyticsController_->SendLeaveTeam(*team);
    }
    // This is the object the refresh above returned, and it may still be the kept last answer.
    // Marking it None before the event keeps that answer from claiming a membership, even if the
    // next refresh fails.
    team->SetMembershipStatus(TeamsMembershipStatus::None);
    currentUserLeftTeam_.Invoke(team);
    co_await UpdateCurrentTeam(ct);
}

Task<> TeamsController::ShowTeamsInformationUI(TeamPtr team, Ct ct) {
    const auto self = shared_from_this();
    // The block lasts through the chosen action as well as the popup, because that action is
    // awaited inside this scope. JoinTeam and LeaveTeam add their own overlay block on top.
    const UIBlockScope block(uiBlockController_->SetState(UIBlockState::Blocked, "ShowTeamsInformationUI"));
    // The handle is made first and kept, because the player's choice is read from it after the
    // popup is shown.
    auto handle = std::make_shared<TeamsInformationUIHandle>(team, self, PlayerLevel());
    uiRootController_->ShowUI<TeamsInformationUIRoot>(handle, ct, {}, true);
    auto result = handle->OnResult();
    const TeamsInformationUIResult chosen = co_await result;
    auto action = HandleTeamInformationPopupResult(std::move(team), chosen.ResultState(), ct);
    co_await action;
}

Task<> TeamsController::ShowTeamsEditTeamInformationUI(Ct ct) {
    const auto self = shared_from_this();
    const UIBlockScope block(
        uiBlockController_->SetState(UIBlockState::Blocked, "ShowTeamsEditTeamInformationUI"));
    // The cached team is good enough to fill the form. No team isn't an error here: the empty
    // option goes to the handle as it is.
    auto cached = GetCurrentTeamCached(ct);
    const TeamOption team = co_await cached;
    auto handle = std::make_shared<TeamsEditTeamInformationUIHandle>(self, team, teamNameValidator_);
    uiRootController_->ShowUI<TeamsEditTeamInformationUIRoot>(handle, ct, {}, true);
    auto closed = handle->OnComplete();
    co_await closed;
}

Task<> TeamsController::HandleTeamInformationPopupResult(TeamPtr team, TeamsInformationUIResultState result,
                                                         Ct ct) {
    // Both join results lead to JoinTeam, which tells a join from a request by whether the team is
    // open. The leave results drop `team`, since LeaveTeam works on the current team that it
    // fetches itself. Closing the popup gives a task that is already complete.
    switch (result) {
        case TeamsInformationUIResultState::JoinTeam:
        case TeamsInformationUIResultState::JoinRequested:
            return JoinTeam(std::move(team), std::move(ct));
        case TeamsInformationUIResultState::LeaveTeam:
        case TeamsInformationUIResultState::RequestCancelled:
            return LeaveTeam(std::move(ct));
        case TeamsInformationUIResultState::Closed:
            break;
    }
    return Task<>::CompletedTask();
}

// Management

Task<std::vector<ITeamsManagementController::MemberProfilePtr>> TeamsController::GetTeamMembersAsync(
    TeamPtr team, Ct ct) {
    const auto self = shared_from_this();
    auto [members, error] = co_await teamsService_->GetTeamMembers(team, ct);
    std::vector<MemberProfilePtr> profiles;
    // Without members there are no ids to look up, so the profile call is skipped.
    if (members.empty()) {
        co_return profiles;
    }
    std::vector<std::string> ids;
    ids.reserve(members.size());
    for (const auto& member : members) {
        ids.push_back(member.UserID());
    }
    OnlinePlay::GetUserProfilesResult found;
    try {
        found = co_await onlinePlayController_->GetUserProfiles(std::move(ids), {}, ct);
    } catch (const Platform::Async::OperationCanceledException&) {
        // A cancel has to reach the caller; handled like the other failures below, it would look
        // like a team without members.
        throw;
    } catch (const std::exception& failure) {
        // The list shows nobody rather than the screen failing.
        TWDebug::LogWarning(std::string("The team members' profiles could not be fetched: ") +
                            failure.what());
        co_return profiles;
    }
    // Matches the two answers by player id. A result without an id is skipped, and a member
    // without a result doesn't appear. With members A, B and C and results for C and A, the list
    // is C, A: the order comes from the profile answer.
    for (const auto& result : found.Profiles) {
        for (const std::string& playerId : result.PlayerId()) {
            for (const auto& member : members) {
                if (member.UserID() != playerId) {
                    continue;
                }
                // The profile is copied into an object of its own, so the list doesn't depend on
                // `found`, which ends with this call. A result without a profile still gives an
                // entry, with an empty option in it.
                PlayerProfile::PublicProfileOption profile =
                    result.Profile().Map([](const PlayerProfile::PublicProfile& published) {
                        return std::shared_ptr<const PlayerProfile::IReadOnlyPublicProfile>(
                            std::make_shared<const PlayerProfile::PublicProfile>(published));
                    });
                profiles.push_back(std::make_shared<TeamMemberProfile>(member, std::move(profile)));
            }
        }
    }
    co_return profiles;
}

Task<> TeamsController::AcceptJoinRequest(MemberProfilePtr member, Ct ct) {
    const auto self = shared_from_this();
    const UIBlockScope block(uiBlockController_->SetState(UIBlockState::Overlay, "AcceptJoinRequest"));
    const TeamOption current = co_await GetCurrentTeamCached(ct);
    const TeamPtr team = current.GetOrElse(nullptr);
    // The service needs the team as well as the member. With no team the call ends with a log line
    // and without a popup.
    if (!team) {
        TWDebug::LogWarning("No current team when attempting to accept join request");
        co_return;
    }
    const auto error = co_await teamsService_->AddMemberToTeam(team, member, ct);
    co_await ShowOptionalErrorAndUpdateCurrentTeam(error, ct);
}

Task<> TeamsController::KickMemberOrRejectJoinRequest(MemberProfilePtr member, Ct ct) {
    const auto self = shared_from_this();
    const UIBlockScope block(
        uiBlockController_->SetState(UIBlockState::Overlay, "KickMemberOrRejectJoinRequest"));
    // Turning down a request goes through at once. Removing somebody who is already in the team
    // asks first, and an answer other than OK leaves everything as it was.
    if (member->State() != TeamMemberState::JoinRequested) {
        const auto question = uiRootController_->ShowUI<TeamsMemberKickConfirmationUIRoot>(
            std::make_shared<TeamsMemberKickConfirmationUIHandle>(), ct, {}, true);
        const auto answer = co_await question->OnCompleteWithResult();
        if (answer != TeamsConfirmationPopupUIResult::OK) {
            co_return;
        }
    }
    // Looked up after the popup, so the time the player takes to answer doesn't make the team out
    // of date.
    const TeamOption current = co_await GetCurrentTeamCached(ct);
    const TeamPtr team = current.GetOrElse(nullptr);
    if (!team) {
        TWDebug::LogWarning("No current team when attempting to kick team member reject join request");
        co_return;
    }
    const auto error = co_await teamsService_->KickMemberFromTeam(team, member, ct);
    co_await ShowOptionalErrorAndUpdateCurrentTeam(error, ct);
    // `team` was taken before the refresh, so the event carries the team the member was removed
    // from, whatever the refresh returned.
    if (!error.HasValue()) {
        teamsAnalyticsController_->SendKickMember(*team, member->UserID());
    }
}

Task<> TeamsController::PromoteTeamMember(MemberProfilePtr member, Ct ct) {
    const auto self = shared_from_this();
    const UIBlockScope block(uiBlockController_->SetState(UIBlockState::Overlay, "PromoteTeamMember"));
    const auto question = uiRootController_->ShowUI<TeamsMemberPromoteConfirmationUIRoot>(
        std::make_shared<TeamsMemberPromoteConfirmationUIHandle>(), ct, {}, true);
    const auto answer = co_await question->OnCompleteWithResult();
    if (answer != TeamsConfirmationPopupUIResult::OK) {
        co_return;
    }
    const auto error = co_await teamsService_->PromoteMember(member, ct);
    // The service takes just the member, so no team is looked up before the call; the one for
    // analytics comes from this refresh. The loop below runs once with a team and not at all
    // without one.
    const TeamOption refreshed = co_await ShowOptionalErrorAndUpdateCurrentTeam(error, ct);
    if (!error.HasValue()) {
        for (const TeamPtr& team : refreshed) {
            teamsAnalyticsController_->SendPromoteMember(*team, member->UserID());
        }
    }
}

// Creation and editing

int32_t TeamsController::GetTeamsCreationCost() const {
    // Gives 100 when there is no configuration. The null pointer is handled by the extension, so
    // no check is needed here.
    return TeamsConfigOptionExtensions::GetTeamsCreationGoldCost(teamsConfig_);
}

bool TeamsController::HasEnoughGoldToCreate() const {
    // An exact balance is enough: 100 coins pay a price of 100.
    return playerResourceProvider_->GetCoins() >= GetTeamsCreationCost();
}

void TeamsController::TryShowCreateTeamTutorial() {
    if (teamsTutorialsController_) {
        // Nobody waits for this tutorial, so it runs on the controller's token and is cancelled by
        // Dispose or the destructor.
        Platform::Async::Forget(teamsTutorialsController_->TryShowTeamsCreateTutorial(lifetime_.Token()));
    }
}

// The order matters: name, balance, pending request, server, payment. Coins are taken after the
// server has accepted the team, so a refusal doesn't cost the price. An empty result means there
// is no error to show. It is also returned when the coins offer leads to nothing, so it doesn't
// prove that a team exists.
Task<Option<TeamsCreateError>> TeamsController::CreateTeam(TeamsInformation information, Ct ct) {
    const auto self = shared_from_this();
    // One creation at a time: a second press while the first runs would send a second team.
    const UIBlockScope block(uiBlockController_->SetState(UIBlockState::Overlay, "CreateTeam"));
    for (const auto& refusal : teamNameValidator_->Validate(information.Name())) {
        co_return TeamsCreateError::FromLocalizedErrorWithParams(refusal);
    }
    const int32_t price = GetTeamsCreationCost();
    const int32_t coins = playerResourceProvider_->GetCoins();
    std::optional<PlayerResources::CoinsConversionResult> conversion;
    // Asks for the shortfall alone: with 70 coins and a price of 100 the offer is for 30. What was
    // agreed is kept in `conversion` and carried out after the server's answer.
    if (coins < price) {
        const PlayerResources::CoinsConversionResult offer =
            co_await notEnoughCoinsController_->ShowNotEnoughCoinsWithDeferredConversion(lifetime_.Token(),
                                                                                         price - coins);
        if (!offer.CanDeferConversion) {
            co_return Option<TeamsCreateError>();
        }
        conversion = offer;
    }
    const TeamOption current = co_await GetCurrentTeamCached(ct);
    // Withdrawn after the coins offer, so a player who backs out of the offer keeps the pending
    // request.
    if (StatusOf(current) == TeamsMembershipStatus::Candidate) {
        co_await LeaveTeam(ct);
    }
    const auto error = co_await teamsService_->CreateTeam(information, ct);
    // Returns on the first failure, before coins are touched. The configured error mapping goes
    // along to build the error; without a configuration an empty rule set does.
    for (const auto& failure : error) {
        TWDebug::LogWarning(failure.Message);
        co_return TeamsCreateError::FromServiceError(
            failure, teamsConfig_ ? teamsConfig_->ServerErrorMapping() : ITeamsConfig::Rules());
    }
    // Has to come before the spend, which counts on the coins that the conversion brings in.
    if (conversion) {
        notEnoughCoinsController_->HandleConversion(*conversion);
    }
    const int32_t paid = GetTeamsCreationCost();
    // Spending is adding a negative amount: a price of 100 adds -100.
    GameSave::General::Commands::AddCoinsCommand spend(-paid);
    gameSaveController_->ModifySave(spend, true);
    teamsAnalyticsController_->SendCreateTeamTransactionEvent(paid);
    // The creation call returns just an error, so the new team is read back through this refresh
    // before it is reported.
    const TeamOption created = co_await UpdateCurrentTeam(ct);
    for (const TeamPtr& team : created) {
        teamsAnalyticsController_->SendCreateTeam(*team);
    }
    co_return Option<TeamsCreateError>();
}

int32_t TeamsController::GetEditTeamNameGemCost() const {
    // Gives 50 when there is no configuration.
    return TeamsConfigOptionExtensions::GetTeamsNameEditGemCost(teamsConfig_);
}

bool TeamsController::HasEnoughGemsToEditTeamName() const {
    return playerResourceProvider_->GetGems() >= GetEditTeamNameGemCost();
}

Task<Option<TeamsEditError>> TeamsController::EditTeamInformation(TeamPtr team, TeamsInformation information,
                                                                  Ct ct) {
    const auto self = shared_from_this();
    const UIBlockScope block(uiBlockController_->SetState(UIBlockState::Overlay, "EditTeamInformation"));
    for (const auto& refusal : teamNameValidator_->Validate(information.Name())) {
        co_return TeamsEditError::FromLocalizedErrorWithParams(refusal);
    }
    // Blanks around a name are not a new name: the server keeps the name without them.
    const bool renames = Tarnwick::Utility::Trim(team->Name()) != Tarnwick::Utility::Trim(information.Name());
    // Edits that keep the name are free: "Owls" and " Owls " trim to the same text, so the price
    // is 0 and a balance of 0 gems passes the check below. With a new name and a price of 50, 49
    // gems are refused.
    const int32_t price = renames ? GetEditTeamNameGemCost() : 0;
    // Unlike the coins in CreateTeam, missing gems bring up no offer: the call ends with the
    // default error before the server is asked.
    if (playerResourceProvider_->GetGems() < price) {
        TWDebug::LogError("Tried to edit a team with insufficient funds.");
        co_return TeamsEditError::Default();
    }
    const auto error = co_await teamsService_->EditTeam(team, information, ct);
    for (const auto& failure : error) {
        TWDebug::LogWarning(failure.Message);
        co_return TeamsEditError::FromServiceError(
            failure, teamsConfig_ ? teamsConfig_->ServerErrorMapping() : ITeamsConfig::Rules());
    }
    // Takes the price fixed before the server call, so the amount spent is the one the balance was
    // checked against.
    if (renames) {
        GameSave::General::Commands::AddGemsCommand spend(-price);
        gameSaveController_->ModifySave(spend, true);
        teamsAnalyticsController_->SendChangeTeamNameTransactionEvent(price);
    }
    const TeamOption edited = co_await UpdateCurrentTeam(ct);
    for (const TeamPtr& current : edited) {
        teamsAnalyticsController_->SendEditTeam(*current);
    }
    co_return Option<TeamsEditError>();
}

// The information form

Task<Option<std::string>> TeamsController::ShowLogoPicker(Option<std::string> currentLogo, Ct ct) {
    // Plain values into the coroutine.
    const bool hasLogo = currentLogo.HasValue();
    // An absent logo becomes an empty string here, so hasLogo has to travel beside it: the string
    // alone couldn't tell the two apart.
    std::string logo = currentLogo.GetOrElse(std::string());
    return ShowLogoPickerOn(hasLogo, std::move(logo), std::move(ct));
}

Task<Option<std::string>> TeamsController::ShowLogoPickerOn(bool hasLogo, std::string logo, Ct ct) {
    const auto self = shared_from_this();
    auto handle = std::make_shared<TeamsLogoSpritePickerUIHandle>();
    // Without a current logo the handle keeps the selection it was created with.
    if (hasLogo) {
        handle->Selection = logo;
    }
    uiRootController_->ShowUI<TeamsLogoSpritePickerUIRoot>(handle, ct, {}, true);
    const UI::SpritePickerUIRootResult result = co_await handle->OnResult();
    co_return result.Selection;
}

int32_t TeamsController::GetMaxTagsAmount() const {
    // The default stands in for a missing configuration, not for a missing key: a table without
    // the key gives 0 here. SearchTagsMaxCount works the same way.
    return teamsConfig_ ? teamsConfig_->TagsMaxAmount() : DefaultTagsMaxAmount;
}

int32_t TeamsController::SearchTagsMaxCount() const {
    return teamsConfig_ ? teamsConfig_->SearchTagsMaxAmount() : DefaultSearchTagsMaxAmount;
}

std::vector<int32_t> TeamsController::GetEligiblePlayerLevelLimits() const {
    if (!teamsConfig_) {
        // The default limits are returned whole, without comparing them with the player's level.
        return DefaultLevelLimits();
    }
    const std::vector<int32_t>& limits = teamsConfig_->LevelLimits();
    if (limits.empty()) {
        // Without a smallest choice a leader could set no level at all.
        TWDebug::LogWarning("The teams table has no level limits; offering the default ones");
        return DefaultLevelLimits();
    }
    // A level below the smallest limit is raised to it, so at least one choice remains. With
    // limits 12, 15 and 20, level 17 is offered 12 and 15, and level 5 is offered 12. min_element
    // may be dereferenced because the empty list has already returned above.
    const int32_t eligible = std::max(PlayerLevel(), *std::min_element(limits.begin(), limits.end()));
    std::vector<int32_t> offered;
    std::copy_if(limits.begin(), limits.end(), std::back_inserter(offered),
                 [eligible](int32_t limit) { return limit <= eligible; });
    return offered;
}

TeamsTagList TeamsController::GetAvailableTeamsTags() const {
    // No table object and a table that holds no list both come out as an empty list, so callers
    // need no check of their own.
    if (!teamsTagsConfigs_) {
        return {};
    }
    return teamsTagsConfigs_->GetOrElse(TeamsTagList());
}

TeamsTagList TeamsController::GetFeaturedTeamsTags() const {
    TeamsTagList featured;
    // The returned list is a temporary that lives as long as the loop. Null entries are skipped
    // and the order is kept.
    for (const auto& tag : GetAvailableTeamsTags()) {
        if (tag && tag->IsFeatured()) {
            featured.push_back(tag);
        }
    }
    return featured;
}

Task<Option<TeamsTagList>> TeamsController::ShowTagsPicker(TeamsTagList selectedTags, int32_t maxAmount,
                                                           Ct ct) {
    const auto self = shared_from_this();
    // The whole tag list is offered, while the caller sets the maximum, so a team's own tags and a
    // search can have different limits.
    auto handle = std::make_shared<TeamsTagsSelectorUIHandle>(GetAvailableTeamsTags(),
                                                              std::move(selectedTags), maxAmount);
    uiRootController_->ShowUI<TeamsTagsSelectorUIRoot>(handle, ct, {}, true);
    auto result = handle->OnResult();
    const TeamsTagsSelectorUIResult picked = co_await result;
    co_return picked.SelectedTags();
}

// Search

Task<ITeamsSearchController::TeamList> TeamsController::SearchRecommendedTeams(Ct ct) {
    const auto self = shared_from_this();
    // The offset is kept between calls, so repeated searches move on through the recommendations
    // instead of showing the same page.
    auto [found, error] = co_await teamsService_->SearchRecommendedTeams(recommendedSearchOffset_, ct);
    for (const auto& failure : error) {
        TWDebug::LogWarning("Error when searching for teams: " + failure.Message);
    }
    // An absent result decides that there is nothing to show; an error alone has just been logged.
    if (!found.HasValue()) {
        co_return TeamList();
    }
    const SearchRecommendedTeamsResult result = found.GetOrElse(SearchRecommendedTeamsResult());
    const TeamOption current = co_await GetCurrentTeamCached(ct);
    TeamList list;
    // A current team, whether joined or requested, is moved to the front of the page.
    for (const TeamPtr& own : current) {
        list = InFront(own, result.Teams);
    }
    if (!current.HasValue()) {
        list = result.Teams;
    }
    const auto count = static_cast<int32_t>(list.size());
    if (count < result.Limit && recommendedSearchOffset_ > 0) {
        // Past the last page: back to the first.
        recommendedSearchOffset_ = 0;
        // The repeated search starts from offset 0, where the condition above no longer holds, so
        // it doesn't restart a second time.
        co_return co_await SearchRecommendedTeams(ct);
    }
    // A full page moves the offset on. For a player without a team and a limit of 10, ten results
    // at offset 0 make the next search start at 10. If that one finds 4, the offset returns to 0
    // and the first page is fetched within the same call.
    if (count == result.Limit) {
        recommendedSearchOffset_ += count;
    }
    co_return co_await ExtendSearchResultWithPendingJoinRequest(std::move(list), ct);
}

Task<ITeamsSearchController::TeamList> TeamsController::SearchTeamsWithSearchParameters(
    TeamsSearchParameters parameters, Ct ct) {
    const auto self = shared_from_this();
    auto [found, error] = co_await teamsService_->SearchTeamsWithSearchParameters(std::move(parameters), ct);
    for (const auto& failure : error) {
        TWDebug::LogWarning("Error when searching for teams: " + failure.Message);
    }
    TeamList teams = found.GetOrElse(TeamList());
    // Without a result the call ends here and the team isn't refreshed. A result that is an empty
    // list goes on, so a pending request can still appear as its single entry.
    if (!found.HasValue()) {
        co_return teams;
    }
    co_return co_await ExtendSearchResultWithPendingJoinRequest(std::move(teams), ct);
}

Task<ITeamsSearchController::TeamList> TeamsController::ExtendSearchResultWithPendingJoinRequest(
    TeamList teams, Ct ct) {
    const auto self = shared_from_this();
    // Fetches the team anew, because a pending request may have been answered since the cache was
    // filled.
    const TeamOption current = co_await UpdateCurrentTeam(ct);
    for (const TeamPtr& requested : current) {
        // Just a requested team is added here, not one the player already belongs to. InFront
        // removes an earlier copy, so a request that SearchRecommendedTeams has already put first
        // isn't listed twice.
        if (requested->MembershipStatus() == TeamsMembershipStatus::Candidate) {
            co_return InFront(requested, teams);
        }
    }
    co_return teams;
}

}  // namespace Tarnwick::Quillmoor::Teams
