#include "TeamsControllerTestSupport.h"

#include <algorithm>

#include "Platform/Ui/UiPath.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "Quillmoor/Teams/TeamNameValidator.h"
#include "Quillmoor/Teams/TeamsAnalyticsParameters.h"
#include "Quillmoor/Teams/TeamsEnergyWaveActivateAnalyticsEvent.h"
#include "Quillmoor/Teams/TeamsEnergyWaveCollectRewardCompletedAnalyticsEvent.h"
#include "Quillmoor/Teams/TeamsEnergyWaveCollectRewardRequestedAnalyticsEvent.h"
#include "Quillmoor/Teams/TeamsEnergyWaveContributeAnalyticsEvent.h"
#include "Quillmoor/Teams/UI/TeamsConfirmationUITemplates.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUITemplate.h"

namespace Tarnwick::Quillmoor::Teams::Testing {

using Platform::Async::Task;
using Tarnwick::Common::Option;

TeamPtr MakeTeam(const std::string& groupId, const std::string& name, bool isOpen, int32_t memberCount,
                 TeamsMembershipStatus status) {
    // The second argument is derived from the group id, so "G1" also yields "#G1" and teams with
    // different ids differ in both.
    return std::make_shared<Team>(groupId, "#" + groupId, name, isOpen, 0, "TeamLogos/Fox", TeamsTagList(),
                                  memberCount, 30, status);
}

std::vector<TeamPtr> MakeTeams(int first, int count) {
    std::vector<TeamPtr> teams;
    // The range is half-open: MakeTeams(3, 2) gives G3 and G4. A count of zero or less gives an
    // empty list.
    for (int i = first; i < first + count; ++i) {
        teams.push_back(MakeTeam("G" + std::to_string(i), "Team " + std::to_string(i)));
    }
    return teams;
}

// FakeTeamsService

template <class TError>
ITeamsService::ErrorOption<TError> FakeTeamsService::FailureOf(const std::string& operation) const {
    // The presence of the key decides, not its text, so an entry with an empty message still
    // counts as a failure. Entries are not consumed: an operation keeps failing until the test
    // erases its key.
    const auto failure = failures.find(operation);
    if (failure == failures.end()) {
        return {};
    }
    return TError(failure->second);
}

Task<ITeamsService::ErrorOption<CreateTeamServiceError>> FakeTeamsService::CreateTeam(
    TeamsInformation information, Platform::Async::CancellationToken) {
    // The call is logged before the failure is looked up, so a refused creation still shows in
    // `calls` and `sentNames`. Success does not touch `current` either; a test that expects the
    // new team in the next query has to script it.
    calls.push_back("create " + information.Name());
    sentNames.push_back(information.Name());
    return Task<ErrorOption<CreateTeamServiceError>>::FromResult(FailureOf<CreateTeamServiceError>("create"));
}

Task<ITeamsService::ErrorOption<EditTeamServiceError>> FakeTeamsService::EditTeam(
    TeamPtr team, TeamsInformation information, Platform::Async::CancellationToken) {
    calls.push_back("edit " + team->GroupID());
    // Shares `sentNames` with CreateTeam, so names from creations and edits stand in one list in
    // call order.
    sentNames.push_back(information.Name());
    return Task<ErrorOption<EditTeamServiceError>>::FromResult(FailureOf<EditTeamServiceError>("edit"));
}

// Answers one current-team query and moves the script on. With `current` A and `nextCurrent`
// holding B, the first query gets A, the second B, and later ones B again because the queue is
// empty. A failing query answers no team and leaves the script where it was, so the same team is
// still due once the failure is removed.
Task<TeamsServiceReply<Option<std::shared_ptr<Team>>, TeamServiceError>> FakeTeamsService::AnswerCurrent() {
    using Reply = TeamsServiceReply<Option<std::shared_ptr<Team>>, TeamServiceError>;
    const auto failure = FailureOf<TeamServiceError>("current");
    // The reply has to be built before `current` is replaced below, or the first query would
    // already get the next team.
    Reply reply(failure.HasValue() ? Option<std::shared_ptr<Team>>() : current, failure);
    if (!failure.HasValue() && !nextCurrent.empty()) {
        current = nextCurrent.front();
        nextCurrent.pop_front();
    }
    return Task<Reply>::FromResult(std::move(reply));
}

Task<TeamsServiceReply<Option<std::shared_ptr<Team>>, TeamServiceError>> FakeTeamsService::GetCurrentTeam(
    Platform::Async::CancellationToken) {
    // Logged before the hold is checked, so CurrentTeamQueries also counts queries that are still
    // waiting.
    calls.push_back("current");
    if (holdCurrent) {
        // Each waiting query gets its own source. Its answer is not chosen here but at release,
        // from the script and failures as they stand then.
        held_.emplace_back();
        return held_.back().GetTask();
    }
    return AnswerCurrent();
}

// Answers the waiting queries in the order they were made, each taking its own step of the script:
// two held queries with `current` A and B queued get A and then B. With nothing held it just lifts
// the hold.
void FakeTeamsService::ReleaseCurrent() {
    // Cleared before any source is completed, so that a new query made in response to an answer is
    // served at once and not held again.
    holdCurrent = false;
    // The loop runs over a local list, so `held_` can gain entries meanwhile without disturbing
    // the iteration.
    auto held = std::move(held_);
    held_.clear();
    for (auto& source : held) {
        // Reading Result() straight away does not wait, because AnswerCurrent returns a task that
        // is already complete.
        source.TrySetResult(AnswerCurrent().Result());
    }
}

int FakeTeamsService::CurrentTeamQueries() const {
    // Compares whole entries, so it depends on GetCurrentTeam logging exactly "current".
    return static_cast<int>(std::count(calls.begin(), calls.end(), "current"));
}

Task<ITeamsService::ErrorOption<JoinTeamServiceError>> FakeTeamsService::JoinTeam(
    TeamPtr team, Platform::Async::CancellationToken) {
    calls.push_back("join " + team->GroupID());
    return Task<ErrorOption<JoinTeamServiceError>>::FromResult(FailureOf<JoinTeamServiceError>("join"));
}

Task<ITeamsService::ErrorOption<LeaveTeamServiceError>> FakeTeamsService::LeaveTeam(
    TeamPtr team, Platform::Async::CancellationToken) {
    calls.push_back("leave " + team->GroupID());
    return Task<ErrorOption<LeaveTeamServiceError>>::FromResult(FailureOf<LeaveTeamServiceError>("leave"));
}

Task<TeamsServiceReply<std::vector<TeamMember>, TeamServiceError>> FakeTeamsService::GetTeamMembers(
    TeamPtr team, Platform::Async::CancellationToken) {
    calls.push_back("members " + team->GroupID());
    using Reply = TeamsServiceReply<std::vector<TeamMember>, TeamServiceError>;
    // The member list is sent even when a failure accompanies it, unlike the Option-valued
    // replies, which become empty on failure.
    return Task<Reply>::FromResult(Reply(members, FailureOf<TeamServiceError>("members")));
}

Task<ITeamsService::ErrorOption<AddMemberToTeamServiceError>> FakeTeamsService::AddMemberToTeam(
    TeamPtr team, MemberPtr member, Platform::Async::CancellationToken) {
    // Reads like "add U1 to G1", while the key in `failures` is the bare word "add". `members` is
    // not changed by adding or kicking.
    calls.push_back("add " + member->UserID() + " to " + team->GroupID());
    return Task<ErrorOption<AddMemberToTeamServiceError>>::FromResult(
        FailureOf<AddMemberToTeamServiceError>("add"));
}

Task<ITeamsService::ErrorOption<KickMemberFromTeamServiceError>> FakeTeamsService::KickMemberFromTeam(
    TeamPtr team, MemberPtr member, Platform::Async::CancellationToken) {
    calls.push_back("kick " + member->UserID() + " from " + team->GroupID());
    return Task<ErrorOption<KickMemberFromTeamServiceError>>::FromResult(
        FailureOf<KickMemberFromTeamServiceError>("kick"));
}

Task<ITeamsService::ErrorOption<PromoteMemberTeamServiceError>> FakeTeamsService::PromoteMember(
    MemberPtr member, Platform::Async::CancellationToken) {
    calls.push_back("promote " + member->UserID());
    return Task<ErrorOption<PromoteMemberTeamServiceError>>::FromResult(
        FailureOf<PromoteMemberTeamServiceError>("promote"));
}

Task<TeamsServiceReply<Option<SearchRecommendedTeamsResult>, SearchTeamsServiceError>>
FakeTeamsService::SearchRecommendedTeams(int32_t offset, Platform::Async::CancellationToken) {
    calls.push_back("recommended " + std::to_string(offset));
    offsets.push_back(offset);
    using Reply = TeamsServiceReply<Option<SearchRecommendedTeamsResult>, SearchTeamsServiceError>;
    // The key here is "search", not the logged word "recommended", and the text search uses it
    // too, so one entry fails both. A failure returns before a page is taken, which keeps the
    // queue intact for a retry.
    const auto failure = FailureOf<SearchTeamsServiceError>("search");
    if (failure.HasValue()) {
        return Task<Reply>::FromResult(Reply(Option<SearchRecommendedTeamsResult>(), failure));
    }
    SearchRecommendedTeamsResult page;
    page.Limit = 20;
    if (!pages.empty()) {
        // Pages are served in queue order whatever the offset; a test checks the requested offsets
        // through `offsets`.
        page = pages.front();
        pages.pop_front();
    }
    return Task<Reply>::FromResult(Reply(page, {}));
}

// The parameters are ignored: the answer is `found` as the test set it. When it is empty the reply
// still holds a value, an empty list, which is distinct from the missing value of a failure.
Task<TeamsServiceReply<Option<std::vector<std::shared_ptr<Team>>>, SearchTeamsServiceError>>
FakeTeamsService::SearchTeamsWithSearchParameters(TeamsSearchParameters, Platform::Async::CancellationToken) {
    calls.push_back("search");
    using Reply = TeamsServiceReply<Option<std::vector<std::shared_ptr<Team>>>, SearchTeamsServiceError>;
    const auto failure = FailureOf<SearchTeamsServiceError>("search");
    if (failure.HasValue()) {
        return Task<Reply>::FromResult(Reply(Option<std::vector<std::shared_ptr<Team>>>(), failure));
    }
    return Task<Reply>::FromResult(Reply(found, {}));
}

Task<TeamsServiceReply<Option<GetTeamTimelineResult>, GetTeamTimelineMessagesServiceError>>
FakeTeamsService::GetTimelineMessages(Platform::Async::CancellationToken) {
    calls.push_back("timeline");
    using Reply = TeamsServiceReply<Option<GetTeamTimelineResult>, GetTeamTimelineMessagesServiceError>;
    const auto failure = FailureOf<GetTeamTimelineMessagesServiceError>("timeline");
    return Task<Reply>::FromResult(
        Reply(failure.HasValue() ? Option<GetTeamTimelineResult>() : timeline, failure));
}

// Common path of the three energy-wave calls. One string serves as both log entry and failure key,
// so the two cannot drift apart. The answer is not used up: repeated calls return the same wave
// until the test sets another.
template <class TError>
Task<TeamsServiceReply<Option<TeamsEnergyWaveResult>, TError>> FakeTeamsService::EnergyWaveAnswer(
    const std::string& operation, const Option<TeamsEnergyWaveResult>& answer) {
    calls.push_back(operation);
    using Reply = TeamsServiceReply<Option<TeamsEnergyWaveResult>, TError>;
    const auto failure = FailureOf<TError>(operation);
    return Task<Reply>::FromResult(
        Reply(failure.HasValue() ? Option<TeamsEnergyWaveResult>() : answer, failure));
}

Task<TeamsServiceReply<Option<TeamsEnergyWaveResult>, GetEnergyWaveTeamsServiceError>>
FakeTeamsService::GetEnergyWave(Platform::Async::CancellationToken) {
    return EnergyWaveAnswer<GetEnergyWaveTeamsServiceError>("energy-wave-get", energyWave);
}

Task<TeamsServiceReply<Option<TeamsEnergyWaveResult>, CreateOrContributeEnergyWaveTeamsServiceError>>
FakeTeamsService::CreateOrContributeToEnergyWave(Platform::Async::CancellationToken) {
    return EnergyWaveAnswer<CreateOrContributeEnergyWaveTeamsServiceError>("energy-wave-cheer", cheerAnswer);
}

Task<TeamsServiceReply<Option<TeamsEnergyWaveResult>, CollectEnergyWaveRewardTeamsServiceError>>
FakeTeamsService::CollectEnergyWaveReward(Platform::Async::CancellationToken) {
    return EnergyWaveAnswer<CollectEnergyWaveRewardTeamsServiceError>("energy-wave-collect", collectAnswer);
}

// RecordingTeamsAnalytics

void RecordingTeamsAnalytics::SetCurrentTeamUserProperty(const Option<std::shared_ptr<const Team>>& team) {
    groupIds.push_back(team.Match([](const std::shared_ptr<const Team>& t) { return t->GroupID(); },
                                  [] { return std::string(); }));
}

namespace {

// Builds the text from the real event object, so tests cover the event's own parameter mapping as
// well as the fact that it was sent. The result is the event name, a space and the dumped
// parameters.
std::string WaveEvent(const ITeamsAnalyticsEvent& analyticsEvent) {
    const auto parameters = TeamsAnalyticsParameters::Of(analyticsEvent);
    return parameters.EventName + " " + parameters.Parameters.dump();
}

}  // namespace

void RecordingTeamsAnalytics::SendEnergyWaveActivate(const Team& team, const IReadOnlyTeamsEnergyWave& wave) {
    // Wave events go to `events` and `waveEvents` but not to `details`. As `events` also holds
    // other entries, the same index in the two lists need not mean the same event.
    events.push_back(TeamsEnergyWaveActivateAnalyticsEvent::EventName);
    waveEvents.push_back(WaveEvent(TeamsEnergyWaveActivateAnalyticsEvent(team, wave)));
}

void RecordingTeamsAnalytics::SendEnergyWaveContribute(const Team& team, const IReadOnlyTeamsEnergyWave& wave,
                                                       int32_t displayedReward) {
    events.push_back(TeamsEnergyWaveContributeAnalyticsEvent::EventName);
    waveEvents.push_back(WaveEvent(TeamsEnergyWaveContributeAnalyticsEvent(team, wave, displayedReward)));
}

void RecordingTeamsAnalytics::SendEnergyWaveCollectRewardRequested(const Team& team,
                                                                   const IReadOnlyTeamsEnergyWave& wave,
                                                                   int32_t displayedReward) {
    events.push_back(TeamsEnergyWaveCollectRewardRequestedAnalyticsEvent::EventName);
    waveEvents.push_back(
        WaveEvent(TeamsEnergyWaveCollectRewardRequestedAnalyticsEvent(team, wave, displayedReward)));
}

void RecordingTeamsAnalytics::SendEnergyWaveCollectRewardCompleted(const Team& team,
                                                                   const IReadOnlyTeamsEnergyWave& wave,
                                                                   int32_t receivedReward) {
    events.push_back(TeamsEnergyWaveCollectRewardCompletedAnalyticsEvent::EventName);
    waveEvents.push_back(
        WaveEvent(TeamsEnergyWaveCollectRewardCompletedAnalyticsEvent(team, wave, receivedReward)));
}

void RecordingTeamsAnalytics::SendCreateTeamTransactionEvent(int32_t coinAmount) {
    // The minus sign is part of the text, so the amount is expected as a positive cost: 100
    // becomes "coins -100".
    events.push_back("coins -" + std::to_string(coinAmount));
}

void RecordingTeamsAnalytics::SendChangeTeamNameTransactionEvent(int32_t gemAmount) {
    events.push_back("gems -" + std::to_string(gemAmount));
}

void RecordingTeamsAnalytics::SendPromoteMember(const Team& team, const std::string& promotedUserID) {
    Record("teams_promotion", team, promotedUserID);
}

void RecordingTeamsAnalytics::SendKickMember(const Team& team, const std::string& kickedUserID) {
    Record("teams_kick", team, kickedUserID);
}

void RecordingTeamsAnalytics::Record(const std::string& event, const Team& team, const std::string& extra) {
    events.push_back(event);
    // A kick of U2 reads "teams_kick G1 Foxes U2". The separating space comes with the extra, so
    // events without one end at the team name.
    details.push_back(event + " " + team.GroupID() + " " + team.Name() + (extra.empty() ? "" : " " + extra));
}

// FakeCoinsOffer

Task<PlayerResources::OutOfResourcesResult> FakeCoinsOffer::ShowNotEnoughCoins(
    Platform::Async::CancellationToken, int32_t) {
    // Thrown from the call itself, not carried by a task, so an unexpected use surfaces
    // immediately.
    throw std::logic_error("the teams controller asks for a deferred conversion only");
}

// Only records the request and answers; the save stays as it is until HandleConversion is called
// with the result.
Task<PlayerResources::CoinsConversionResult> FakeCoinsOffer::ShowNotEnoughCoinsWithDeferredConversion(
    Platform::Async::CancellationToken, int32_t coinsMissingAmount) {
    asked.push_back(coinsMissingAmount);
    // One gem a coin.
    return Task<PlayerResources::CoinsConversionResult>::FromResult(
        PlayerResources::CoinsConversionResult(accept, coinsMissingAmount, coinsMissingAmount));
}

// Applies the result without asking whether it was accepted, so that decision lies with the
// caller. From 100 gems and 10 coins, a result for 40 missing coins leaves 60 gems and 50 coins.
void FakeCoinsOffer::HandleConversion(const PlayerResources::CoinsConversionResult& result) {
    ++conversions;
    auto& general = save_->General();
    general.SetGems(general.Gems() - result.GemsToReduce);
    general.SetCoins(general.Coins() + result.MissingCoins);
}

// FakeTeamsTutorials, FakeIdlePipeline

Task<> FakeTeamsTutorials::TryShowTeamsTeaserTutorial(Platform::Async::CancellationToken) {
    // Each tutorial only notes its name and completes at once, so `tried` shows which were
    // attempted and in what order, and nothing waits on a tutorial's screens.
    tried.emplace_back("teaser");
    return Task<>::CompletedTask();
}

Task<> FakeTeamsTutorials::TryShowTeamsLaunchTutorial(Platform::Async::CancellationToken) {
    tried.emplace_back("launch");
    return Task<>::CompletedTask();
}

Task<> FakeTeamsTutorials::TryShowTeamsCreateTutorial(Platform::Async::CancellationToken) {
    tried.emplace_back("create");
    return Task<>::CompletedTask();
}

Task<> FakeTeamsTutorials::TryShowTeamsIntroTutorial(Platform::Async::CancellationToken) {
    tried.emplace_back("intro");
    return Task<>::CompletedTask();
}

Task<> FakeTeamsTutorials::TryShowTeamsSearchTutorial(std::shared_ptr<TeamsSearchAndCreateUIHandle>,
                                                      Platform::Async::CancellationToken) {
    tried.emplace_back("search");
    return Task<>::CompletedTask();
}

Task<> FakeTeamsTutorials::TryShowTeamsManagementTutorial(
    bool isLeader, std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>>,
    Platform::Async::CancellationToken) {
    // The role is folded into the entry, which lets a test check the flag that was passed. The
    // reactive property is left untouched.
    tried.emplace_back(isLeader ? "management leader" : "management member");
    return Task<>::CompletedTask();
}

void FakeIdlePipeline::UnRegisterIdleHandler(
    const std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>& handler) {
    // Matches by pointer identity and removes the first match only, so a handler registered twice
    // needs two removals. An unknown handler is ignored.
    const auto found = std::find(handlers.begin(), handlers.end(), handler);
    if (found != handlers.end()) {
        handlers.erase(found);
    }
}

// TeamsControllerFixture

void TeamsControllerFixture::SetUp() {
    ScreenFixture::SetUp();
    TeamsConfirmationUITemplates::Register();
    General::UI::ConnectionFailureUITemplate::Register();
    // A fixed UTC time keeps time-dependent results the same on every run. The controller is not
    // built here, so the test body can still adjust the fakes first.
    clock->SetUtcNow(Platform::DateTime(2026, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc));
}

void TeamsControllerFixture::TearDown() {
    if (controller_) {
        // Disposed while the screen framework is still up; the pointer is dropped only after the
        // base teardown, so the object outlives it.
        controller_->Dispose();
    }
    ScreenFixture::TearDown();
    controller_.reset();
}

// Can be called again within a test to imitate a restart: the old controller is disposed first,
// while the save and the fakes keep their state and recordings.
std::shared_ptr<TeamsController> TeamsControllerFixture::Make() {
    if (controller_) {
        controller_->Dispose();
    }
    // One pointer feeds both the controller and the name validator, so they share the same table,
    // or both get null.
    std::shared_ptr<ITeamsConfig> table = config;
    // `controller` without the underscore is a separate object from `controller_`, the teams
    // controller under test.
    controller_ = std::make_shared<TeamsController>(
        save, controller, service, blocks, tags, table, onlinePlay,
        std::make_shared<TeamNameValidator>(table), clock, level, tutorials, idle, analytics,
        std::make_shared<PlayerResources::PlayerResourceProvider>(save), coinsOffer);
    controller_->Initialize();
    return controller_;
}

TeamsController& TeamsControllerFixture::Controller() {
    // Built on first use, so replacing a fixture pointer such as `config` after that has no effect
    // until Make is called. The returned reference should not be kept across a Make, which
    // replaces the object.
    if (!controller_) {
        Make();
    }
    return *controller_;
}

bool TeamsControllerFixture::Shown(const std::string& path) {
    auto* object = Platform::Ui::UiPath::Find(path);
    // A missing object and one that exists but is inactive both count as not shown.
    return object != nullptr && object->ActiveInHierarchy();
}

void TeamsControllerFixture::TapWhenShown(const std::string& path) {
    RunUntil([&] { return Shown(path); });
    // Past the screen's entrance, so that it listens.
    RunFrames(60);
    // A fatal assertion leaves only this helper, not the test that called it; the path in the
    // message tells which tap failed.
    ASSERT_TRUE(ClickPath(path)) << path;
}

void TeamsControllerFixture::SetCoins(int32_t coins) {
    save->General().SetCoins(coins);
}

void TeamsControllerFixture::SetGems(int32_t gems) {
    save->General().SetGems(gems);
}

int32_t TeamsControllerFixture::Coins() {
    return save->General().Coins();
}

int32_t TeamsControllerFixture::Gems() {
    return save->General().Gems();
}

std::vector<std::string> TeamsControllerFixture::Warnings() const {
    std::vector<std::string> warnings;
    // The cast is there because this method is const while Logs() is reached through a non-const
    // fixture; the entries are only read. Errors are gathered along with warnings, in log order,
    // as message text without their type.
    for (const auto& entry : const_cast<TeamsControllerFixture*>(this)->Logs().Entries()) {
        if (entry.type == Platform::Engine::LogType::Warning ||
            entry.type == Platform::Engine::LogType::Error) {
            warnings.push_back(entry.message);
        }
    }
    return warnings;
}

}  // namespace Tarnwick::Quillmoor::Teams::Testing
