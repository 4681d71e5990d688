/*
 * Drives the application start and restart through fakes that write each step to a shared journal,
 * then compares that journal with the expected order. A start runs the steps one after another,
 * builds a game context, preloads screens and removes the splash; a restart replaces just the game
 * context and the start scene. The tests hold chosen steps open with task sources and pump frames
 * by hand, so they can look at the splash, the progress bar and the journal halfway through.
 * Restart calls made during a running start or restart are checked to wait and share one task.
 */
#include "Quillmoor/Root/ApplicationContextController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/BuildPipeline/IBuildInfo.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/NetworkReachability.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Root/ApplicationStartFixture.h"
#include "Quillmoor/SplashScreen/LoadingBarView.h"
#include "Quillmoor/SplashScreen/SplashScreenBehaviour.h"

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Engine::Application;
using Platform::Engine::NetworkReachability;
using Tarnwick::Common::Option;
using Tarnwick::Quillmoor::SplashScreen;
using Tarnwick::Quillmoor::Root::ApplicationContextController;

using ApplicationStart = Tarnwick::Quillmoor::Testing::ApplicationStartFixture;

// The journal of an undisturbed start, compared as a whole: a step that is added, moved or
// repeated must be changed here too. The two preloads come after the first game context.
const std::vector<std::string> kEveryStep{
    "SaveOff",
    "BuildInfo",
    "Network",
    "Consent",
    "Tracking",
    "Notifications",
    "Firebase",
    "RemoteConfig",
    "UpdateCheck",
    "Connect",
    "UserWiseInitialize",
    "Analytics",
    "UserWiseStart",
    "ContentInitialize",
    "ContentFetch",
    "LegacyMigration",
    "Configuration",
    "Migrations",
    "Sync",
    "Invites",
    "Ads",
    "ServerTime",
    "SessionInfo",
    "PlayerAttributes",
    "Runner",
    "StartSignal",
    "GameContext#1",
    "Preload:UIRoots/ShopUIRoot.prefab",
    "Preload:UIRoots/BundleAdvertisementUIRoot.prefab",
};

// Needs a splash on screen, because the current splash is dereferenced without a check.
float SplashBar() {
    return SplashScreen::CurrentSplashScreen()->GetLoadingBarView()->ProgressSlider()->Value();
}

TEST_F(ApplicationStart, EveryStepRunsOnceInOrderAndTheSplashGoesLast) {
    Build();
    const Task<> start = controller_->Start({}, CancellationToken::None());
    Pump(start);

    ASSERT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_EQ(Journalled(), kEveryStep) << "the never-ending invite set-up did not hold the start either";
    // Comparing the whole list also proves there was exactly one sync and, below, exactly one
    // change to the saving flag.
    EXPECT_EQ(save_->syncRestartFlags, std::vector<bool>{false}) << "the first sync may not restart";
    EXPECT_EQ(save_->saveAllowedChanges, std::vector<bool>{false})
        << "saving stays off until the game turns it on";
    EXPECT_EQ(SplashScreen::CurrentSplashScreen(), nullptr);
}

TEST_F(ApplicationStart, AFailedNotificationRegistrationIsAWarningAndTheStartGoesOn) {
    // An ordinary exception from the registration is logged with its message and swallowed, so the
    // journal stays identical to that of a clean start.
    notifications_->failure = std::make_exception_ptr(std::runtime_error("no messaging token"));
    Build();
    const Task<> start = controller_->Start({}, CancellationToken::None());
    Pump(start);

    ASSERT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_EQ(Journalled(), kEveryStep);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning,
                           "Notification registration failed: no messaging token"),
              1);
}

TEST_F(ApplicationStart, ACancelledNotificationRegistrationStillEndsTheStart) {
    // A cancellation is the exception to that tolerance: it passes through and stops the start
    // before Firebase, the step that follows Notifications.
    notifications_->failure = std::make_exception_ptr(Platform::Async::OperationCanceledException());
    Build();
    const Task<> start = controller_->Start({}, CancellationToken::None());
    Pump(start);

    EXPECT_FALSE(start.IsCompletedSuccessfully());
    const auto steps = Journalled();
    EXPECT_EQ(std::find(steps.begin(), steps.end(), "Firebase"), steps.end());
}

TEST_F(ApplicationStart, ConsentIsAskedForOnlyWhenTheAcceptedNoticeIsNotTheCurrentOne) {
    gdpr_->compliant = false;
    Build();
    Pump(controller_->Start({}, CancellationToken::None()));
    const auto steps = Journalled();
    const auto consent = std::find(steps.begin(), steps.end(), "Consent");
    ASSERT_NE(consent, steps.end());
    // Consent is journalled on each start as the check itself; the prompt is an extra entry that
    // appears between it and Tracking when the check fails.
    EXPECT_EQ(*(consent + 1), "ConsentPrompt");
    EXPECT_EQ(*(consent + 2), "Tracking");
}

TEST_F(ApplicationStart, NoLaterStepRunsUntilTheNoticeIsAccepted) {
    gdpr_->compliant = false;
    // Keeps the prompt open until accepted is completed below, so the start can be observed while
    // it waits.
    gdpr_->holdPrompt = true;
    Build();
    const Task<> start = controller_->Start({}, CancellationToken::None());
    PumpFrames(60);
    const auto waiting = Journalled();
    // Proves the start got as far as the prompt; otherwise the missing later steps would prove
    // nothing.
    ASSERT_NE(std::find(waiting.begin(), waiting.end(), "ConsentPrompt"), waiting.end());
    for (const char* later : {"Tracking", "Notifications", "Firebase"}) {
        EXPECT_EQ(std::find(waiting.begin(), waiting.end(), later), waiting.end()) << later;
    }

    gdpr_->accepted.TrySetResult();
    Pump(start);

    const auto steps = Journalled();
    for (const char* later : {"Tracking", "Notifications", "Firebase"}) {
        EXPECT_NE(std::find(steps.begin(), steps.end(), later), steps.end()) << later;
    }
}

TEST_F(ApplicationStart, WithoutNetworkTheFailureScreenReturnsUntilTheDeviceIsOnlineThenTheStartGoesOn) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Build();
    const Task<> start = controller_->Start({}, CancellationToken::None());

    // A first read without network brings up the blocking failure screen, and the start waits for
    // it to close.
    PumpUntil([&] { return ui_->shown.size() == 1; });
    EXPECT_EQ(ui_->shown[0].rootTypeName, "ConnectionFailureUIRoot");
    EXPECT_TRUE(ui_->shown[0].isBlocking);
    PumpFrames(120);
    EXPECT_EQ(network_->readTimesMs.size(), 1u) << "nothing is read again while the screen is up";

    ui_->CloseNewest();
    // UnscaledTime is in seconds, while the read times and the retry delay are in milliseconds.
    const double closedMs = Platform::Engine::Time::UnscaledTime() * 1000;
    PumpUntil([&] { return ui_->shown.size() == 2; });
    ASSERT_EQ(network_->readTimesMs.size(), 2u);
    // The next read comes no sooner than the retry delay after the close. The upper bound allows
    // three extra frames, since time moves on in whole frames.
    EXPECT_GE(network_->readTimesMs[1] - closedMs, ApplicationContextController::kNetworkRetryMs);
    EXPECT_LE(network_->readTimesMs[1] - closedMs,
              ApplicationContextController::kNetworkRetryMs + 3 * kFrameMs);

    // The device goes online before the second screen is closed, so the third read succeeds and no
    // third screen appears.
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    ui_->CloseNewest();
    Pump(start);

    const auto steps = Journalled();
    // Three reads and two screens alternate, and then the start moves on to Consent. The steps
    // before the network check are not repeated, which the two counts below confirm for the whole
    // run.
    const std::vector<std::string> opening(steps.begin(), steps.begin() + 9);
    EXPECT_EQ(opening, (std::vector<std::string>{
                           "SaveOff", "BuildInfo", "Network", "Show:ConnectionFailureUIRoot", "Network",
                           "Show:ConnectionFailureUIRoot", "Network", "Consent", "Tracking"}));
    EXPECT_EQ(Count("SaveOff"), 1);
    EXPECT_EQ(Count("BuildInfo"), 1);
    EXPECT_TRUE(start.IsCompletedSuccessfully());
}

TEST_F(ApplicationStart, ARequiredUpdateShowsThePromptAndEndsTheStartUnderTheSplash) {
    // Remote config values are text, so the flag is the word true and not a boolean.
    remoteConfig_->values["forceUpdateRequired"] = "true";
    Build();
    const Task<> start = controller_->Start({}, CancellationToken::None());
    Pump(start);
    // The extra frames would reveal a step that still ran after the prompt.
    PumpFrames(60);

    // Stopping for an update is a normal end, not a failure or a cancellation, so a caller cannot
    // tell it from a full start by the task alone. The splash that stays up is the visible
    // difference.
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    const auto steps = Journalled();
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[steps.size() - 2], "UpdateCheck");
    EXPECT_EQ(steps.back(), "UpdatePrompt");
    EXPECT_EQ(Count("Connect"), 0);
    EXPECT_EQ(Count("StartSignal"), 0);
    EXPECT_EQ(gameContexts_, 0);
    EXPECT_NE(SplashScreen::CurrentSplashScreen(), nullptr);
}

TEST(BuildInfoText, VersionLineUserAndTheHashCutToSevenCharacters) {
    struct Info final : Tarnwick::BuildPipeline::Engine::Runtime::IBuildInfo {
        // The revision here does not reach the text: the hash comes from the third argument, so
        // the first row prints 0123456 and not abc.
        Option<std::string> version{std::string("1.2.3")}, buildNumber{std::string("45")},
            buildType{std::string("Production")}, revision{std::string("abc")};
        [[nodiscard]] const Option<std::string>& Version() const override { return version; }
        [[nodiscard]] const Option<std::string>& BuildNumber() const override { return buildNumber; }
        [[nodiscard]] const Option<std::string>& BuildType() const override { return buildType; }
        [[nodiscard]] const Option<std::string>& Revision() const override { return revision; }
    } info;
    struct Case {
        const Info* buildInfo;
        Option<std::string> user;
        std::string hash;
        std::string text;
    };
    // Each known part takes one line ending in a newline, and an unknown part leaves no blank line
    // behind. A hash shorter than seven characters is kept whole, and with nothing known the text
    // is empty.
    const std::vector<Case> cases{
        {&info, std::string("ann"), "0123456789", "1.2.3 (45) Production\nann\n0123456\n"},
        {&info, std::string("ann"), "abc", "1.2.3 (45) Production\nann\nabc\n"},
        {&info, {}, "0123456789", "1.2.3 (45) Production\n0123456\n"},
        {&info, {}, "", "1.2.3 (45) Production\n"},
        {nullptr, std::string("ann"), "", "ann\n"},
        {nullptr, {}, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApplicationContextController::ComposeBuildInfoText(c.buildInfo, c.user, c.hash), c.text);
    }
}

TEST_F(ApplicationStart, TheInfoTextGainsTheUserAndTheHashAsTheyBecomeKnown) {
    // Holding the sync open keeps the start unfinished and the splash up while the text is read.
    TaskCompletionSource<> sync;
    save_->syncResult = sync.GetTask();
    Build();
    const Task<> start = controller_->Start({}, CancellationToken::None());
    auto infoText = [] { return SplashScreen::CurrentSplashScreen()->InfoTextComponent()->GetText(); };

    PumpUntil([&] { return Count("Sync") == 1; });
    // The user name is still unknown, so the hash follows the version line directly.
    PumpUntil([&] { return infoText() == "1.2.3 (45) Production\n0123456\n"; });

    // Nothing is called to announce the name; the text picks it up within two frames and places it
    // above the hash.
    online_->userName = std::string("ann");
    PumpFrames(2);
    EXPECT_EQ(infoText(), "1.2.3 (45) Production\nann\n0123456\n");

    sync.TrySetResult();
    Pump(start);
}

TEST_F(ApplicationStart, TheBarShowsTheMeanOfContentDownloadAndGameContextFromTheStart) {
    TaskCompletionSource<> gameContext;
    // The game context stays unfinished until the source is completed, with its reported progress
    // fixed at 0.5.
    gameContextFinish_ = gameContext.GetTask();
    gameContextReport_ = 0.5F;
    content_->fetchedProgress = 1;
    Build();
    const Task<> start = controller_->Start({}, CancellationToken::None());

    PumpUntil([&] { return gameContexts_ == 1; });
    PumpFrames(4);
    // Content is fully fetched and the game context is half done: (1 + 0.5) / 2 = 0.75.
    EXPECT_FLOAT_EQ(SplashBar(), 0.75F);

    gameContext.TrySetResult();
    Pump(start);
}

// A started application: the first game context is up and the splash is gone.
class ApplicationRestart : public ApplicationStart {
protected:
    // The journal and the saving record are cleared after the start, so the tests see just what
    // the restart adds. The game context count is kept at 1, which is why the next context is
    // number 2.
    void SetUp() override {
        ApplicationStart::SetUp();
        Build();
        Pump(controller_->Start({}, CancellationToken::None()));
        journal_->clear();
        save_->saveAllowedChanges.clear();
    }
};

TEST_F(ApplicationRestart, ItReplacesOnlyTheGameContextUnderTheSplashAndRepeatsNoApplicationStep) {
    bool splashSeen = false;
    const Task<> restart = controller_->Restart();
    // The splash is sampled on each check, because by the time the restart completes it is gone
    // again.
    PumpUntil([&] {
        splashSeen = splashSeen || SplashScreen::CurrentSplashScreen() != nullptr;
        return restart.IsCompleted();
    });

    ASSERT_TRUE(restart.IsCompletedSuccessfully());
    EXPECT_TRUE(splashSeen);
    EXPECT_EQ(SplashScreen::CurrentSplashScreen(), nullptr);
    EXPECT_EQ(Journalled(),
              (std::vector<std::string>{"GameContextDisposed#1", "StartScene", "GameContext#2"}))
        << "no application step, no start signal, no preloads";
    EXPECT_TRUE(save_->saveAllowedChanges.empty()) << "a restart leaves saving as the game context set it";
    // One child context means the old one was removed and not left beside its replacement.
    EXPECT_EQ(context_->ChildContexts().size(), 1u);
    EXPECT_NE(Platform::Engine::GameObject::Find("StartRoot"), nullptr);
}

TEST_F(ApplicationRestart, TheBarFollowsTheStartSceneAloneThenTheMeanOfBothLoads) {
    TaskCompletionSource<> gameContext;
    // Set after the fixture's start has finished, so it holds the second game context and not the
    // first.
    gameContextFinish_ = gameContext.GetTask();
    gameContextReport_ = 0.2F;
    const Task<> restart = controller_->Restart();
    PumpUntil([&] { return SplashScreen::CurrentSplashScreen() != nullptr; });

    std::vector<float> beforeGameContext;
    // Collects the bar's value on each check until the second game context begins, to catch a
    // value that lasts briefly.
    PumpUntil([&] {
        beforeGameContext.push_back(SplashBar());
        return gameContexts_ == 2;
    });
    // The start scene's own progress, not halved by a second child yet.
    EXPECT_NE(std::find(beforeGameContext.begin(), beforeGameContext.end(), 0.5F), beforeGameContext.end());
    PumpFrames(4);
    // The start scene is finished and the game context reports 0.2, so the mean is (1 + 0.2) / 2 =
    // 0.6, lower than the bar of a finished scene alone.
    EXPECT_FLOAT_EQ(SplashBar(), 0.6F) << "then the game context joins and the bar falls back to the mean";

    gameContext.TrySetResult();
    Pump(restart);
}

TEST_F(ApplicationRestart, ACallDuringARestartRunsOnceAfterItAndFurtherCallsJoinThatOne) {
    const Task<> first = controller_->Restart();
    const Task<> second = controller_->Restart();
    const Task<> third = controller_->Restart();
    // Equal tasks mean the callers wait for the same restart. The first call is already running,
    // so the second queues a new one and the third joins it.
    EXPECT_TRUE(second == third);
    EXPECT_FALSE(first == second);

    // Waiting for the queued restart is enough, since it cannot begin before the first has ended.
    Pump(second);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    // One context from the start plus two restarts gives 3, although Restart was called three
    // times.
    EXPECT_EQ(gameContexts_, 3);
    EXPECT_EQ(Journalled(),
              (std::vector<std::string>{"GameContextDisposed#1", "StartScene", "GameContext#2",
                                        "GameContextDisposed#2", "StartScene", "GameContext#3"}));

    const Task<> later = controller_->Restart();
    EXPECT_FALSE(later == second) << "once the queue is empty a call starts a restart of its own";
    Pump(later);
    EXPECT_EQ(gameContexts_, 4);
}

TEST_F(ApplicationStart, RestartsAskedWhileTheStartBuildsTheGameContextWaitForItAndRunOnce) {
    TaskCompletionSource<> gameContext;
    // Holds the start at its game context, so the restart calls arrive while it is still running.
    gameContextFinish_ = gameContext.GetTask();
    Build();
    const Task<> start = controller_->Start({}, CancellationToken::None());
    PumpUntil([&] { return gameContexts_ == 1; });

    const Task<> first = controller_->Restart();
    const Task<> second = controller_->Restart();
    // With the start itself occupying the running place, even the first restart call is queued,
    // and the second joins it. In the test above the first call ran at once and so had a task of
    // its own.
    EXPECT_TRUE(first == second);
    PumpFrames(30);
    EXPECT_EQ(gameContexts_, 1) << "no second game context beside the start's own";
    EXPECT_FALSE(first.IsCompleted());

    // Later game contexts get a finished task, so the restart is not held once the start is
    // released.
    gameContextFinish_ = Task<>::CompletedTask();
    gameContext.TrySetResult();
    Pump(first);
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_EQ(gameContexts_, 2);
    const auto steps = Journalled();
    const auto restart = std::find(steps.begin(), steps.end(), "GameContextDisposed#1");
    ASSERT_NE(restart, steps.end());
    // The search stops at the disposal entry, so a preload is found only if it was journalled
    // before the first context was torn down.
    EXPECT_NE(std::find(steps.begin(), restart, "Preload:UIRoots/ShopUIRoot.prefab"), restart)
        << "the start ran to its end first";
}

TEST_F(ApplicationRestart, ARestartTellsWhenTheOldGameContextIsGoneBeforeTheNewOneStarts) {
    std::vector<std::string> seenAtDisposal;
    // The handler copies the journal at the moment of the notice. One entry in the copy shows that
    // the old context was already disposed and that neither the start scene nor the new context
    // had begun. The subscription is kept in a variable so that it lasts through the restart.
    auto subscription =
        controller_->OnGameContextDisposed().Subscribe([&] { seenAtDisposal = Journalled(); });
    Pump(controller_->Restart());
    EXPECT_EQ(seenAtDisposal, (std::vector<std::string>{"GameContextDisposed#1"}));
}

}  // namespace
