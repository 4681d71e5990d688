/*
 * Checks the debug controls for the teams feature, from stored switches to one-shot actions, and
 * the installers that bind them. The controls are built on fakes and run through State and
 * SetState or through ExecuteAction. Actions that start asynchronous work are given doubles whose
 * tasks stay open, so a test can see that the call returns at once and then follow the recorded
 * cancellation tokens. The last test resolves the controls from a container, where the order of
 * binding is part of the expected result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Cheats/DebugSystem/IToggleDebugControl.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/TeamsEnergyWaveSave.h"
#include "Quillmoor/GameSave/TeamsSave.h"
#include "Quillmoor/Teams/Cheats/ClearTeamsSave.h"
#include "Quillmoor/Teams/Cheats/EnableOneHelpPerTeamGiftingHelpRequestCheat.h"
#include "Quillmoor/Teams/Cheats/ForceEnableTeamsFeatureCheat.h"
#include "Quillmoor/Teams/Cheats/ForceEnableTeamsGiftingFeatureCheat.h"
#include "Quillmoor/Teams/Cheats/ForceEnableTeamsGiftingSkipCooldownWithAdsCheat.h"
#include "Quillmoor/Teams/Cheats/ShowTeamsSearchAndCreateUIRootCheat.h"
#include "Quillmoor/Teams/Cheats/TeamsCheatsInstaller.h"
#include "Quillmoor/Teams/Cheats/UpdateTeamsStateCheat.h"
#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingCheatsInstaller.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineController.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineFullTeamMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageSourceBase.h"
#include "Support/EngineFixture.h"
#include "Support/FakeTeamsEnergyWaveController.h"
#include "Support/FakeTeamsServices.h"
#include "Support/FakeTimeController.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Engine::PlayerPrefs;
using Quillmoor::Testing::FakeTeams;
using Quillmoor::Testing::FakeTeamsEnergyWaveController;
using Quillmoor::Testing::MemorySaveController;
using ::testing::ElementsAre;

// A fixed UTC time keeps the saved dates and the timeline message the same on each run.
const Platform::DateTime Now(2026, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc);

// The player counts as a member of this team; tests assign it as the current team and clear it
// again to stand for leaving.
std::shared_ptr<Team> InTeam() {
    return std::make_shared<Team>("G1", "#G1", "Foxes", true, 0, "", TeamsTagList(), 2, 30,
                                  TeamsMembershipStatus::Member);
}

using TeamsTogglesTest = Platform::Testing::EngineFixture;

TEST_F(TeamsTogglesTest, EachSwitchIsOffOnAFreshInstallAndKeepsItsOwnKeyAcrossARestart) {
    struct Case {
        // A factory instead of an instance: each check builds a new control, so its state has to
        // come from PlayerPrefs and not from the object's memory.
        std::function<std::unique_ptr<DebugSystem::IToggleDebugControl>()> make;
        std::string name;
        std::string key;
    };
    // The keys are spelled out because a changed key would silently drop a switch already stored
    // under the old one.
    const std::vector<Case> cases = {
        {[] { return std::make_unique<ForceEnableTeamsFeatureCheat>(); }, "Force Enable Teams Feature",
         "Cheat_ForceTeamsEnabled"},
        {[] { return std::make_unique<ForceEnableTeamsGiftingFeatureCheat>(); },
         "Force Enable Teams Gifting Feature", "Cheat_ForceTeamsGiftingEnabled"},
        {[] { return std::make_unique<ForceEnableTeamsGiftingSkipCooldownWithAdsCheat>(); },
         "Force Enable Teams Gifting Skip Cooldown With Ads",
         "Cheat_ForceTeamsGiftingSkipCooldownWithAdsEnabled"},
        {[] { return std::make_unique<EnableOneHelpPerTeamGiftingHelpRequestCheat>(); },
         "Only one Help per Item", "Cheat_TeamsGiftingOneHelpEnabled"},
    };
    // Switches stay on once their turn is over, so only later rows can be expected off. At i = 1
    // row 0 is already on, and rows 2 and 3 are checked. Two controls sharing a key would be
    // caught here.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto toggle = cases[i].make();
        EXPECT_EQ(toggle->Name(), cases[i].name);
        // Nothing has been stored yet for this key, so a missing value has to read as off.
        EXPECT_FALSE(toggle->State()) << cases[i].name;
        toggle->SetState(true);
        // The default of -1 tells a missing key apart from a stored 0.
        EXPECT_EQ(PlayerPrefs::GetInt(cases[i].key, -1), 1) << cases[i].name;
        // Switching one on leaves the ones after it off.
        for (std::size_t j = i + 1; j < cases.size(); ++j) {
            EXPECT_FALSE(cases[j].make()->State()) << cases[i].name << " turned on " << cases[j].name;
        }
    }
    // The values are saved before the restart, so the controls built afterwards read what was
    // persisted.
    PlayerPrefs::Save();
    RestartApplication();
    for (const auto& c : cases) {
        const auto toggle = c.make();
        EXPECT_TRUE(toggle->State()) << c.name;
        toggle->SetState(false);
        // Switching off stores 0 and does not delete the key, which would give -1 here.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 0) << c.name;
        EXPECT_FALSE(toggle->State()) << c.name;
    }
}

TEST(ClearTeamsSaveTest, ForgetsTheTeamsSubSaveOnlyAndWritesTheSave) {
    auto saves = std::make_shared<MemorySaveController>();
    auto teamsSave = std::make_shared<TeamsSave>();
    // Each part of the teams save gets a value other than its default, so one that the clearing
    // misses would show up in the comparison below.
    teamsSave->SetHasSeenTeamsIntroTutorial(true);
    teamsSave->SetHasSeenTeamsManagementTutorial(true);
    teamsSave->SetTimelineMessagesLastSeen(Now);
    auto wave = std::make_shared<TeamsEnergyWaveSave>();
    wave->SetLastSeenDateTime(Now);
    teamsSave->SetEnergyWaveSave(wave);
    saves->Document().SetTeamsSave(teamsSave);
    saves->General().SetEnergy(42);
    // Taken after the energy is set and before the cheat runs, so a change to the general save
    // made by the cheat would alter this text.
    const std::string untouched = saves->SubSaveJson("generalSave");
    auto teams = std::make_shared<FakeTeams>();
    teams->currentTeam = InTeam();

    ClearTeamsSave clear(saves);
    EXPECT_EQ(clear.Name(), "Clear Teams Save");
    clear.ExecuteAction();

    // What is left reads like a save that never had teams.
    MemorySaveController fresh;
    fresh.Document().SetTeamsSave({});
    // Comparing the serialised form also covers what is not asserted one by one below, such as the
    // management tutorial flag.
    EXPECT_EQ(saves->SubSaveJson("teamsSave"), fresh.SubSaveJson("teamsSave"));
    const auto left = saves->Document().TeamsSave().GetOrElse(nullptr);
    // After clearing, a teams save object can still be read; it is its contents that are gone.
    ASSERT_NE(left, nullptr);
    EXPECT_FALSE(left->HasSeenTeamsIntroTutorial());
    EXPECT_FALSE(left->TimelineMessagesLastSeen().HasValue());
    EXPECT_FALSE(left->EnergyWaveSave().HasValue());
    EXPECT_EQ(saves->SubSaveJson("generalSave"), untouched);
    // The cheat itself has to request the save, and exactly once.
    EXPECT_EQ(saves->saveRequests, 1);
    // The membership is the server's: nothing asked it, the team is still the player's.
    EXPECT_EQ(teams->updates, 0);
    EXPECT_TRUE(teams->currentTeam.HasValue());
}

// The teams screens stay open until the context ends; the showing's highlight and token are kept.
class HeldTeamsFlow final : public ITeamsFlowController {
public:
    // Each call returns the task of the same source, which no test completes. A cheat that waited
    // for the screens would therefore never finish its action.
    Task<> ShowTeamsUI(bool highlight, CancellationToken ct) override {
        highlights.push_back(highlight);
        tokens.push_back(ct);
        return open.GetTask();
    }
    TaskCompletionSource<> open;
    std::vector<bool> highlights;
    std::vector<CancellationToken> tokens;
};

// Checks that the action does not wait for the screens and that each opening follows the context's
// token.
TEST(ShowTeamsUICheatTest, OpensTheScreensWithoutTheHighlightAndReturnsAtOnceOnTheContextsToken) {
    Platform::Async::CancellationTokenSource context;
    const auto flow = std::make_shared<HeldTeamsFlow>();
    ShowTeamsSearchAndCreateUIRootCheat show(flow, std::make_shared<CancellationToken>(context.Token()));
    EXPECT_EQ(show.Name(), "Show Teams UI");

    show.ExecuteAction();
    // The first showing is still open at this point, and a second action must nevertheless reach
    // the flow.
    show.ExecuteAction();
    EXPECT_THAT(flow->highlights, ElementsAre(false, false));
    ASSERT_EQ(flow->tokens.size(), 2u);
    // The recorded token starts out live, so the cancellation seen below can only be the result of
    // the context's Cancel.
    EXPECT_FALSE(flow->tokens[0].IsCancellationRequested());
    context.Cancel();
    EXPECT_TRUE(flow->tokens[0].IsCancellationRequested());
    EXPECT_TRUE(flow->tokens[1].IsCancellationRequested());
}

TEST(ShowTeamsUICheatTest, AnOpenPassEndsWhenTheContextDisposesTheControlOrTheApplicationQuits) {
    const auto flow = std::make_shared<HeldTeamsFlow>();
    // Both controls get a default token that the test never cancels, so any cancellation seen
    // later has to come from Dispose or from the quitting event.
    ShowTeamsSearchAndCreateUIRootCheat disposed(flow, std::make_shared<CancellationToken>());
    disposed.ExecuteAction();
    disposed.Dispose();
    ShowTeamsSearchAndCreateUIRootCheat quit(flow, std::make_shared<CancellationToken>());
    quit.ExecuteAction();
    // The controls share one flow, so the tokens arrive in call order: index 0 belongs to the
    // disposed control, index 1 to the other.
    ASSERT_EQ(flow->tokens.size(), 2u);
    EXPECT_TRUE(flow->tokens[0].IsCancellationRequested());
    // Disposing one control must leave the other control's showing open.
    EXPECT_FALSE(flow->tokens[1].IsCancellationRequested());
    // Raising the event by hand stands in for a real quit; the remaining showing must end during
    // this call.
    Platform::Engine::ApplicationEvents::Quitting().Invoke();
    EXPECT_TRUE(flow->tokens[1].IsCancellationRequested());
}

// Answers with one message in an already completed task and counts how often it is asked, so the
// timeline controller can publish without a frame being run.
class OneMessageSource final : public Timeline::TeamsTimelineMessageSourceBase {
public:
    Task<std::vector<Timeline::TimelineMessagePtr>> GetTimelineMessages(CancellationToken) override {
        ++asked;
        return Task<std::vector<Timeline::TimelineMessagePtr>>::FromResult(
            {std::make_shared<Timeline::TeamsTimelineFullTeamMessage>(Now)});
    }
    int asked = 0;
};

// Runs the cheat twice against a real timeline controller, first inside a team and then outside,
// so the second run starts with an old feed to clear.
TEST(UpdateTeamsStateCheatTest, OutsideATeamTheFeedIsPublishedEmptyAndTheWaveStaysNone) {
    const auto saves = std::make_shared<MemorySaveController>();
    const auto teams = std::make_shared<FakeTeams>();
    const auto clock = std::make_shared<Quillmoor::Testing::FakeTimeController>();
    // The clock stands at 12:01, one minute past the message's time, so the message lies in the
    // past.
    clock->SetUtcNow(Now + Platform::TimeSpan::FromMinutes(1));
    const auto source = std::make_shared<OneMessageSource>();
    const auto timeline = std::make_shared<Timeline::TeamsTimelineController>(
        saves, std::vector<std::shared_ptr<Timeline::ITeamsTimelineMessageSource>>{source}, teams, clock);
    const auto wave = std::make_shared<FakeTeamsEnergyWaveController>();
    Platform::Async::CancellationTokenSource context;
    UpdateTeamsStateCheat update(timeline, wave, std::make_shared<CancellationToken>(context.Token()));
    EXPECT_EQ(update.Name(), "Force Teams State Update");

    // The feed of the team the player was in.
    teams->currentTeam = InTeam();
    update.ExecuteAction();
    // The message is published by the time ExecuteAction returns, because the source's task was
    // already complete.
    EXPECT_EQ(timeline->Messages().Value().size(), 1u);

    teams->currentTeam = {};
    update.ExecuteAction();
    // The message from the former team must not linger: the feed goes from one entry to none.
    EXPECT_TRUE(timeline->Messages().Value().empty());
    EXPECT_EQ(source->asked, 1);  // outside a team nothing is fetched
    // The wave is refreshed on both runs, even though the second one skips the message source.
    EXPECT_THAT(wave->calls, ElementsAre("refresh", "refresh"));
    EXPECT_FALSE(wave->CurrentEnergyWave().Value().HasValue());
}

// A feed whose refresh does not end until the test lets it.
class HeldTimeline final : public Timeline::ITeamsTimelineController {
public:
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<MessageList>& Messages()
        const override {
        return messages;
    }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<bool>& HasUserUnseenMessages()
        const override {
        return unseen;
    }
    // Keeps the token and returns a task that stays pending until someone completes `pending`,
    // which leaves the feed loading.
    Task<MessageList> UpdateTimelineMessages(CancellationToken ct) override {
        tokens.push_back(ct);
        return pending.GetTask();
    }
    void NotifyTimelineMessagesSeen() override {}

    // The getters return references to these two properties, so they have to live as long as the
    // double does.
    Platform::Reactive::ReactiveProperty<MessageList> messages;
    Platform::Reactive::ReactiveProperty<bool> unseen{false};
    TaskCompletionSource<MessageList> pending;
    std::vector<CancellationToken> tokens;
};

TEST(UpdateTeamsStateCheatTest, TheWaveIsAskedWhileTheFeedIsStillLoadingBothOnTheContextsToken) {
    Platform::Async::CancellationTokenSource context;
    const auto timeline = std::make_shared<HeldTimeline>();
    const auto wave = std::make_shared<FakeTeamsEnergyWaveController>();
    UpdateTeamsStateCheat update(timeline, wave, std::make_shared<CancellationToken>(context.Token()));

    update.ExecuteAction();
    EXPECT_EQ(timeline->tokens.size(), 1u);
    // The feed's task is still pending, so a recorded refresh proves that the wave does not wait
    // for the feed. With a feed that completes at once, the two orders would look the same.
    EXPECT_THAT(wave->calls, ElementsAre("refresh"));
    context.Cancel();
    EXPECT_TRUE(timeline->tokens[0].IsCancellationRequested());
}

TEST(TeamsCheatsInstallerTest, BindsTheTeamsCheatsInOrderAndTheGiftingSwitchesBeforeTheGiftingControl) {
    const auto container = Platform::Di::Container::Create();
    Platform::Async::CancellationTokenSource context;
    // The services that the controls depend on are bound first, so that the controls can be built
    // when they are resolved below.
    container->Bind<GameSave::IGameSaveController>().FromInstance(std::make_shared<MemorySaveController>());
    container->Bind<ITeamsFlowController>().FromInstance(std::make_shared<HeldTeamsFlow>());
    container->Bind<Timeline::ITeamsTimelineController>().FromInstance(std::make_shared<HeldTimeline>());
    container->Bind<ITeamsEnergyWaveController>().FromInstance(
        std::make_shared<FakeTeamsEnergyWaveController>());
    container->Bind<Gifting::ITeamsGiftingController>().FromInstance(
        std::make_shared<Quillmoor::Testing::FakeGifting>());
    container->Bind<CancellationToken>().FromInstance(std::make_shared<CancellationToken>(context.Token()));
    // Installation order decides the order of the resolved list: the four teams controls come
    // first, then the three gifting switches and the gifting control.
    container->Install<TeamsCheatsInstaller>();
    container->Install<Gifting::TeamsGiftingCheatsInstaller>();

    std::vector<std::string> names;
    for (const auto& control : container->ResolveAll<DebugSystem::IDebugControl>()) {
        names.push_back(control->Name());
    }
    // ElementsAre checks both order and length, so an extra or missing control fails as well as a
    // swapped one.
    EXPECT_THAT(names, ElementsAre("Force Enable Teams Feature", "Show Teams UI", "Clear Teams Save",
                                   "Force Teams State Update", "Force Enable Teams Gifting Feature",
                                   "Force Enable Teams Gifting Skip Cooldown With Ads",
                                   "Only one Help per Item", "Teams Gifting"));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams
