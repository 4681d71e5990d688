/*
 * Runs the teams tutorials controller against real popups and scripted flows that the test ends by
 * hand. Analytics events, flow starts and writes to the save all land in one shared log, so
 * comparing that log with a list checks their order as well as their presence. A typical test
 * starts a tutorial, pumps frames until its screen or flow is up, checks that nothing is marked
 * yet, then closes it and checks the log and the seen flags. Other tests cover cancellation,
 * joined runs and the place of the launch tutorial in the idle pipeline.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/ApplicationFlow/ApplicationFlowController.h"
#include "Quillmoor/ApplicationFlow/ApplicationIdleFlowCanceledException.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowIdleHandler.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsSave.h"
#include "Quillmoor/GameSave/TeamsSave.h"
#include "Quillmoor/Gameplay/GameplayEvents/GameplayEventsController.h"
#include "Quillmoor/Teams/TeamsTutorialsController.h"
#include "Quillmoor/Teams/TeamsTutorialsTestSupport.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIHandle.h"
#include "Quillmoor/Teams/UI/TeamsStoryUITemplates.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Support/MemorySaveController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Teams::Testing {
namespace {

using Flags = std::vector<bool>;
using Platform::Async::Task;

// Holds one set of doubles per test. The log is shared by pointer, so clearing it between two
// phases of a test also clears it for the doubles.
class TeamsTutorialsTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        TeamsStoryUITemplates::Register();
        // Puts writes to the save into the same log as the events, which lets a test tell whether
        // a flag was set before or after an event.
        save->onModify = [this] { log->push_back("saved"); };
        // Most tests need no main screen; the launch test builds its own controller with one.
        tutorials = Make(nullptr);
    }
    // The tutorials on this test's doubles, the scripted flows reached through the container as in the game.
    std::shared_ptr<TeamsTutorialsController> Make(UI::InfoManager* mainScreen) {
        // Binds into whatever container `context` holds at the time of the call. A test that calls
        // Make again puts a new container there first, so each container gets this binding once.
        context->Bind<ScriptedFlow::IScriptedFlowController>().FromInstance(flows);
        // The main screen is wrapped with a deleter that does nothing, because the component
        // belongs to its game object. The caller has to keep that object alive as long as the
        // controller may use it.
        return std::make_shared<TeamsTutorialsController>(
            save,
            Platform::Di::Lazy<ScriptedFlow::IScriptedFlowController>(context, "",
                                                                      &typeid(TeamsTutorialsController)),
            controller, LoggingTeamsAnalytics(log),
            mainScreen != nullptr ? std::shared_ptr<UI::InfoManager>(mainScreen, [](UI::InfoManager*) {})
                                  : nullptr);
    }

    // Teaser, launch, intro, search, create, management; all false without the sub-save.
    [[nodiscard]] Flags Seen() {
        // The order of the result is a contract: the `flag` fields of the case tables and the
        // literal lists in the tests index into it, so 2 is the intro and 5 is management. A
        // missing sub-save reads as six unset flags, which lets tests check the flags before
        // anything was written.
        const auto teams = save->GetReadOnlySave()->TeamsSave().GetOrElse(nullptr);
        if (!teams) {
            return Flags(6, false);
        }
        return {teams->HasSeenTeamsTeaserTutorial(), teams->HasSeenTeamsLaunchTutorial(),
                teams->HasSeenTeamsIntroTutorial(),  teams->HasSeenTeamsSearchTutorial(),
                teams->HasSeenTeamsCreateTutorial(), teams->HasSeenTeamsManagementTutorial()};
    }
    // An object that exists but is inactive, itself or through a parent, counts as closed.
    [[nodiscard]] static bool Open(const std::string& path) {
        const auto* object = Platform::Ui::UiPath::Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Waits for the button by itself, so a test can call it straight after starting a tutorial.
    // The click comes 30 frames after the button became active, not on its first frame.
    void Tap(const std::string& path) {
        RunUntil([&] { return Open(path); });
        RunFrames(30);
        ClickPath(path);
    }
    template <class T>
    void Finish(const Task<T>& task) {
        // Returns for a failed or cancelled task as well as for a successful one, so the caller
        // has to check the outcome.
        RunUntil([&] { return task.IsCompleted(); }, 400);
    }

    std::shared_ptr<Platform::Di::Container> context = Platform::Di::Container::Create();
    // Declared before `flows`, whose initializer copies this pointer; members are initialized in
    // order of declaration.
    Log log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> save =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<LoggingScriptedFlows> flows = std::make_shared<LoggingScriptedFlows>(log);
    std::shared_ptr<TeamsTutorialsController> tutorials;
};

// `name` is also the value expected from RunningTutorial, `flag` is an index into Seen, and the
// first entry of `log` has to be the start event, as it is compared alone while the popup is open.
struct PopupCase {
    const char* name;
    Task<> (TeamsTutorialsController::*tryShow)(Platform::Async::CancellationToken);
    const char* button;
    std::vector<std::string> log;
    int flag;
};

// The expected logs place "saved" before the step and completion events, so the flag is set once
// the popup is closed and before those two are sent.
TEST_F(TeamsTutorialsTest, APopupTutorialRunsOnceAndIsMarkedSeenOnlyAfterItsScreenHasGone) {
    const std::vector<PopupCase> cases = {
        {"teaser",
         &TeamsTutorialsController::TryShowTeamsTeaserTutorial,
         "TeamsTeaserStoryUIRoot(Clone)/Content/ContinueButton",
         {"started teams_teaser", "saved", "step teams_teaser 1 Closed teaser story popup",
          "completed teams_teaser"},
         0},
        {"intro",
         &TeamsTutorialsController::TryShowTeamsIntroTutorial,
         "TeamsIntroUIRoot(Clone)/FullScreenButton",
         {"started teams_intro", "saved", "step teams_intro 1 Closed intro popup", "completed teams_intro"},
         2},
    };
    // The cases share one controller and one save, so the intro runs with the teaser already seen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        // The pointer is dereferenced first because shared_ptr has no ->* operator.
        auto shown = ((*tutorials).*c.tryShow)(cts.Token());
        RunUntil([&] { return Open(c.button); });
        EXPECT_EQ(*log, std::vector<std::string>{c.log.front()})
            << "nothing is marked while the screen shows";
        EXPECT_FALSE(Seen()[c.flag]);
        EXPECT_EQ(tutorials->RunningTutorial().GetOrElse(""), c.name);
        Tap(c.button);
        Finish(shown);
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
        EXPECT_EQ(*log, c.log);
        EXPECT_TRUE(Seen()[c.flag]);
        EXPECT_FALSE(tutorials->RunningTutorial().HasValue());

        RunFrames(30);
        log->clear();
        auto again = ((*tutorials).*c.tryShow)(cts.Token());
        // Checked before any frame is pumped, so the task has to be complete on return.
        EXPECT_TRUE(again.IsCompletedSuccessfully()) << "a seen tutorial completes at once";
        // Gives a popup that opens late the chance to appear before the check that it did not.
        RunFrames(10);
        EXPECT_FALSE(Open(c.button));
        EXPECT_TRUE(log->empty()) << "and sends nothing";
    }
}

// Starts from a save with no teams part at all. Setting the intro flag has to create that part
// with the other five flags unset, and ask for exactly one save.
TEST_F(TeamsTutorialsTest, WithoutATeamsSubSaveTheIntroShowsAndItsFlagCreatesTheSubSave) {
    ASSERT_FALSE(save->GetReadOnlySave()->TeamsSave().HasValue());
    auto shown = tutorials->TryShowTeamsIntroTutorial(cts.Token());
    Tap("TeamsIntroUIRoot(Clone)/FullScreenButton");
    Finish(shown);
    ASSERT_TRUE(save->GetReadOnlySave()->TeamsSave().HasValue());
    EXPECT_EQ(Seen(), (Flags{false, false, true, false, false, false}));
    EXPECT_EQ(save->saveRequests, 1) << "the flag is written to disk";
}

TEST_F(TeamsTutorialsTest, WithTheIntroFlagSetNoIntroShowsAndNoIntroEventGoes) {
    auto teams = std::make_shared<TeamsSave>();
    teams->SetHasSeenTeamsIntroTutorial(true);
    // Put straight into the document, which does not log "saved"; the check for an empty log below
    // depends on that.
    save->Document().SetTeamsSave(teams);
    auto shown = tutorials->TryShowTeamsIntroTutorial(cts.Token());
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    RunFrames(20);
    EXPECT_FALSE(Open("TeamsIntroUIRoot(Clone)/FullScreenButton"));
    EXPECT_TRUE(log->empty());
}

// Each popup gets the same key press after the same 30 frames, so the difference in outcome comes
// from the popup and not from the timing.
TEST_F(TeamsTutorialsTest, TheBackButtonClosesTheIntroButNotTheStories) {
    auto story = tutorials->TryShowTeamsTeaserTutorial(cts.Token());
    RunUntil([] { return Open("TeamsTeaserStoryUIRoot(Clone)/Content/ContinueButton"); });
    RunFrames(30);
    backKey->pressed.Invoke();
    // A story that did react to the key would have these frames to close in before the check.
    RunFrames(30);
    EXPECT_FALSE(story.IsCompleted()) << "a story is not skipped by the back button";
    Tap("TeamsTeaserStoryUIRoot(Clone)/Content/ContinueButton");
    Finish(story);

    auto intro = tutorials->TryShowTeamsIntroTutorial(cts.Token());
    RunUntil([] { return Open("TeamsIntroUIRoot(Clone)/FullScreenButton"); });
    RunFrames(30);
    // Stands in for the tap: the intro ends as a success and is marked seen just as if its button
    // had been pressed.
    backKey->pressed.Invoke();
    Finish(intro);
    EXPECT_TRUE(intro.IsCompletedSuccessfully());
    EXPECT_EQ(Seen(), (Flags{true, false, true, false, false, false}));
}

// The launch tutorial as the idle pipeline runs it, with a handler after it that must not run.
class LaunchHandler final : public ApplicationFlow::IApplicationFlowIdleHandler {
public:
    explicit LaunchHandler(std::shared_ptr<TeamsTutorialsController> tutorials)
        : tutorials_(std::move(tutorials)) {}
    // Hands the tutorial's task on unchanged, so the exception that ends it reaches the pipeline.
    Task<> Handle(Platform::Async::CancellationToken ct) override {
        return tutorials_->TryShowTeamsLaunchTutorial(std::move(ct));
    }

private:
    std::shared_ptr<TeamsTutorialsController> tutorials_;
};

// Counts the passes that get as far as this handler.
class LaterHandler final : public ApplicationFlow::IApplicationFlowIdleHandler {
public:
    Task<> Handle(Platform::Async::CancellationToken) override {
        ++runs;
        return Task<>::CompletedTask();
    }
    int runs = 0;
};

// Follows one idle pass from the board through the story and the flow to its end, then runs a
// second pass with the flag set to show that the pipeline goes on to the next handler.
TEST_F(TeamsTutorialsTest, TheLaunchTutorialShowsTheBoardAndItsStoryThenItsFlowAndEndsTheIdlePass) {
    auto& scripts = *Platform::Engine::GameObject::Create("SceneScripts");
    auto* main = &scripts.AddComponent<UI::InfoManager>();
    // Starts on the meta screen, so the later check that the board shows proves that the tutorial
    // switched over.
    main->ToggleMetaScreen(true);
    // Replaces the container that SetUp has already bound the flows into, before Make binds them
    // again.
    context = Platform::Di::Container::Create();
    tutorials = Make(main);
    auto bus = std::make_shared<Gameplay::GameplayEventsController>(
        blocks, std::make_shared<Platform::Async::CancellationToken>(cts.Token()));
    auto idle = std::make_shared<ApplicationFlow::ApplicationFlowController>(bus, blocks);
    auto launch = std::make_shared<LaunchHandler>(tutorials);
    auto later = std::make_shared<LaterHandler>();
    // Registered ahead of the counting handler, since the test is about what comes after the
    // launch tutorial in the pass.
    idle->RegisterIdleHandler(launch);
    idle->RegisterIdleHandler(later);

    auto pass = idle->Handle(cts.Token());
    RunUntil([] { return Open("TeamsIntroStoryUIRoot(Clone)/Content/ContinueButton"); });
    EXPECT_FALSE(main->IsInMetaScreen()) << "the board shows first";
    EXPECT_EQ(*log, std::vector<std::string>{"started teams_launch"});
    Tap("TeamsIntroStoryUIRoot(Clone)/Content/ContinueButton");
    // Three entries are the start, the closed story and the flow's start; waiting for the third
    // makes sure the flow is running before it is ended.
    RunUntil([&] { return log->size() >= 3; });
    EXPECT_EQ(*log,
              (std::vector<std::string>{"started teams_launch",
                                        "step teams_launch 1 Closed intro story popup", "flow TeamLaunch"}));
    EXPECT_FALSE(Seen()[1]) << "not marked while the flow runs";
    // Completes the flow's task; the tutorial then sets its flag, sends step 2 and completion, and
    // ends the pass.
    flows->End();
    Finish(pass);
    EXPECT_TRUE(pass.IsCompletedSuccessfully()) << "the cancellation ends the pass as a success";
    EXPECT_EQ(*log,
              (std::vector<std::string>{
                  "started teams_launch", "step teams_launch 1 Closed intro story popup", "flow TeamLaunch",
                  "saved", "step teams_launch 2 Tapped teams button", "completed teams_launch"}));
    EXPECT_EQ(Seen(), (Flags{false, true, false, false, false, false}));
    EXPECT_EQ(later->runs, 0) << "the rest of the pass is skipped";

    // Once seen, it is no more than a step of the pass.
    auto next = idle->Handle(cts.Token());
    Finish(next);
    EXPECT_TRUE(next.IsCompletedSuccessfully());
    EXPECT_EQ(later->runs, 1);
    main->ToggleMetaScreen(false);
}

// Without the pipeline in between, the caller sees the exception that the pass above turns into a
// success. The controller from SetUp has no main screen, so the launch tutorial also has to work
// without one.
TEST_F(TeamsTutorialsTest, TheLaunchTutorialEndsWithTheIdleCancellationToItsDirectCaller) {
    auto shown = tutorials->TryShowTeamsLaunchTutorial(cts.Token());
    Tap("TeamsIntroStoryUIRoot(Clone)/Content/ContinueButton");
    // Reading the last entry is valid here: Tap has waited for the story, and the start event is
    // logged by the time it shows.
    RunUntil([&] { return log->back() == "flow TeamLaunch"; });
    flows->End();
    Finish(shown);
    // Stops the test if the task did not fail, since the next line reads its result expecting the
    // exception.
    ASSERT_TRUE(shown.IsFaulted());
    EXPECT_THROW(shown.Result(), ApplicationFlow::ApplicationIdleFlowCanceledException);
}

// The two halves differ in what the second caller gets: for the launch tutorial it is the
// cancellation at once, while the first run goes on; for the intro it is the shared run, which
// ends in success.
TEST_F(TeamsTutorialsTest, ATryWhileTheSameTutorialRunsJoinsItInsteadOfShowingItAgain) {
    auto first = tutorials->TryShowTeamsLaunchTutorial(cts.Token());
    Tap("TeamsIntroStoryUIRoot(Clone)/Content/ContinueButton");
    RunUntil([&] { return log->back() == "flow TeamLaunch"; });
    // The idle pass that comes once the story has closed ends at once, so its block does not cover the flow.
    auto second = tutorials->TryShowTeamsLaunchTutorial(cts.Token());
    // No frame is pumped between the call and this check, so the second task has to fail
    // immediately.
    ASSERT_TRUE(second.IsFaulted());
    EXPECT_THROW(second.Result(), ApplicationFlow::ApplicationIdleFlowCanceledException);
    RunFrames(30);
    EXPECT_FALSE(Open("TeamsIntroStoryUIRoot(Clone)/Content/ContinueButton")) << "no second story";
    // The start event is counted rather than the whole log compared, because one start is what
    // shows that both calls shared a run.
    EXPECT_EQ(std::count(log->begin(), log->end(), "started teams_launch"), 1);
    flows->End();
    Finish(first);
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_EQ(std::count(log->begin(), log->end(), "completed teams_launch"), 1);

    // Another tutorial asked for while it runs shares its run.
    log->clear();
    auto intro = tutorials->TryShowTeamsIntroTutorial(cts.Token());
    auto again = tutorials->TryShowTeamsIntroTutorial(cts.Token());
    Tap("TeamsIntroUIRoot(Clone)/FullScreenButton");
    // Waits on the second task only; the first has to be complete by then too.
    Finish(again);
    EXPECT_TRUE(intro.IsCompletedSuccessfully());
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(std::count(log->begin(), log->end(), "started teams_intro"), 1);
}

// Holds a callable rather than a member pointer as in PopupCase, because the search tutorial takes
// a UI handle besides the token.
struct FlowCase {
    const char* name;
    std::function<Task<>(TeamsTutorialsController&, Platform::Async::CancellationToken)> tryShow;
    std::vector<std::string> log;
    int flag;
};

TEST_F(TeamsTutorialsTest, AFlowTutorialRunsItsNodeAndIsMarkedSeenOnlyAfterTheFlowEnded) {
    // Built with five null arguments, as the test uses the handle just for its begin and end
    // signals.
    auto handle = std::make_shared<TeamsSearchAndCreateUIHandle>(nullptr, nullptr, nullptr, nullptr, nullptr);
    // Both signals write to the shared log, which places the example rows around the flow: shown
    // before it starts and hidden before the flag is saved.
    auto rows = handle->OnSearchTutorialBegin().Subscribe([this] { log->push_back("example rows shown"); });
    auto hidden = handle->OnSearchTutorialEnd().Subscribe([this] { log->push_back("example rows hidden"); });
    const std::vector<FlowCase> cases = {
        {"search",
         [handle](TeamsTutorialsController& t, Platform::Async::CancellationToken ct) {
             return t.TryShowTeamsSearchTutorial(handle, std::move(ct));
         },
         {"started teams_search", "example rows shown", "flow TeamSearch", "example rows hidden", "saved",
          "step teams_search 1 Finished search explanation", "completed teams_search"},
         3},
        {"create",
         [](TeamsTutorialsController& t, Platform::Async::CancellationToken ct) {
             return t.TryShowTeamsCreateTutorial(std::move(ct));
         },
         {"started teams_create", "flow TeamCreate", "saved",
          "step teams_create 1 Finished create explanation", "completed teams_create"},
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        auto shown = c.tryShow(*tutorials, cts.Token());
        RunFrames(5);
        // Ending too early would be lost: StartFlow puts in a new completion source, so End has to
        // come after the flow has started.
        ASSERT_TRUE(flows->IsRunningFlow());
        EXPECT_FALSE(Seen()[c.flag]);
        flows->End();
        Finish(shown);
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
        EXPECT_EQ(*log, c.log);
        EXPECT_TRUE(Seen()[c.flag]);
        log->clear();
        // A tutorial already seen completes without a frame, so the empty log can be checked
        // straight away.
        EXPECT_TRUE(c.tryShow(*tutorials, cts.Token()).IsCompletedSuccessfully());
        EXPECT_TRUE(log->empty()) << "seen: no flow, no events";
    }
}

// Both versions share the management flag, index 5 of Seen, so finishing the leader version also
// uses up the member one.
TEST_F(TeamsTutorialsTest, TheLeaderVersionShowsTheExampleRowsWhileItRunsAndTheMemberVersionNeverFollows) {
    // Stands for the member list's switch for example rows: the tutorial turns it on for the
    // length of the flow and off again afterwards.
    auto active = std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    auto shown = tutorials->TryShowTeamsManagementTutorial(true, active, cts.Token());
    RunFrames(5);
    EXPECT_TRUE(active->Value()) << "the member list shows its example rows meanwhile";
    EXPECT_EQ(tutorials->RunningTutorial().GetOrElse(""), "management-leader");
    flows->End();
    Finish(shown);
    EXPECT_FALSE(active->Value());
    EXPECT_EQ(*log,
              (std::vector<std::string>{"started teams_management_leader", "flow TeamCaptainView", "saved",
                                        "step teams_management_leader 1 Finished management explanation "
                                        "for leader",
                                        "completed teams_management_leader"}));

    log->clear();
    auto member = tutorials->TryShowTeamsManagementTutorial(false, active, cts.Token());
    // Completed on return, with the switch still off and nothing logged, so the member version did
    // not start at all.
    EXPECT_TRUE(member.IsCompletedSuccessfully());
    EXPECT_FALSE(active->Value());
    EXPECT_TRUE(log->empty()) << "one flag for both versions";
}

// Runs on a fresh save, where the member version is not held back by a leader run. The node and
// the event id differ from the leader's, but the flag set is the same one.
TEST_F(TeamsTutorialsTest, TheMemberVersionRunsItsOwnNodeUnderItsOwnId) {
    auto active = std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    auto shown = tutorials->TryShowTeamsManagementTutorial(false, active, cts.Token());
    RunFrames(5);
    flows->End();
    Finish(shown);
    EXPECT_EQ(*log,
              (std::vector<std::string>{"started teams_management_member", "flow TeamMemberView", "saved",
                                        "step teams_management_member 1 Finished management explanation "
                                        "for member",
                                        "completed teams_management_member"}));
    EXPECT_EQ(Seen(), (Flags{false, false, false, false, false, true}));
}

// Covers the two ways to be cut short, from inside through the flow and from outside through the
// token. In both the log keeps its start event but gets no "saved", step or completion entry.
TEST_F(TeamsTutorialsTest, ACancelledTutorialLeavesItsFlagUnsetSendsNoEndAndRunsAgain) {
    // A flow cut short.
    auto active = std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    auto management = tutorials->TryShowTeamsManagementTutorial(true, active, cts.Token());
    RunFrames(5);
    flows->Cancel();
    Finish(management);
    EXPECT_TRUE(management.IsCanceled());
    EXPECT_EQ(*log, (std::vector<std::string>{"started teams_management_leader", "flow TeamCaptainView"}));
    // The controller has to forget the cancelled run, or a later try would join it instead of
    // starting anew.
    EXPECT_FALSE(tutorials->RunningTutorial().HasValue());

    // A screen closed by its token.
    log->clear();
    // A source of its own, so cancelling it leaves the fixture's token usable for the run at the
    // end.
    Platform::Async::CancellationTokenSource screen;
    auto intro = tutorials->TryShowTeamsIntroTutorial(screen.Token());
    RunUntil([] { return Open("TeamsIntroUIRoot(Clone)/FullScreenButton"); });
    screen.Cancel();
    Finish(intro);
    EXPECT_TRUE(intro.IsCanceled());
    EXPECT_EQ(*log, std::vector<std::string>{"started teams_intro"});
    EXPECT_EQ(Seen(), Flags(6, false));
    // Covers both cancelled tutorials, since the count is not reset between them.
    EXPECT_EQ(save->commands, 0);

    log->clear();
    // Uses the same controller as the cancelled run, so this also shows that no state from that
    // run blocks a new one.
    auto again = tutorials->TryShowTeamsIntroTutorial(cts.Token());
    Tap("TeamsIntroUIRoot(Clone)/FullScreenButton");
    Finish(again);
    EXPECT_TRUE(again.IsCompletedSuccessfully()) << "it runs again at the next occasion";
    EXPECT_TRUE(Seen()[2]);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Testing
