/*
 * Checks when the tutorial plays, when its prompts may show and how its parts are wired in a
 * container. The controller tests build a controller directly over an in-memory save and a
 * tutorial that counts its plays, so results are read from that count, the save requests and the
 * document. The installer tests bind the neighbours, install the real bindings and resolve from
 * the container. Their save, analytics recorder and task world belong to the fixture, so
 * containers built within one test share them. Launch options are static state, set before each
 * installation and reset after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Automation/LaunchOptions.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/GameSave/Commands/Tutorial/SetTutorialCompletedCommand.h"
#include "Quillmoor/GameSave/IReadOnlyTutorialSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/TutorialSave.h"
#include "Quillmoor/Gameplay/PromptTutorial/IInitialTaskSelector.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialAnalyticsController.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialController.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialImplementation.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialStepCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialController.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/NewTildaRenovates/NewTildaRenovatesTutorialImplementation.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/TildaRenovates/TutorialImplementation.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialInstaller.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialVisibleUIElementsFlagsExtensions.h"
#include "Quillmoor/Gameplay/Settings/PromptTutorialSettings.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Support/FakeUIBlockController.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {
namespace {

using Tasks::Testing::MemorySaveController;

// Replaces the real tutorial with a counter, so a test can tell "not played" from "played once" or
// "played twice" without running any tutorial steps.
class CountingTutorial final : public ITutorialImplementation {
public:
    void PlayTutorial() override { ++plays; }
    int plays = 0;
};

// The level is a public field because tests change it after the controller already holds this
// object. Experience is fixed at 0.
class FixedLevel final : public PlayerLevel::IPlayerLevelAggregate {
public:
    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
    int32_t level = 1;
};

// One game context's controller over a save that outlives it.
struct Context {
    // The parameter hides the member of the same name in the initializer, so the inside name is
    // the argument being moved and the outside name is the member it fills.
    explicit Context(std::shared_ptr<MemorySaveController> saves) : saves(std::move(saves)) {}

    // Declaration order matters here: members are initialized from top to bottom, and the
    // controller is built from the four pointers above it. Moving it up would hand it pointers
    // that are not yet constructed.
    std::shared_ptr<MemorySaveController> saves;
    std::shared_ptr<PromptTutorialSettings> settings = std::make_shared<PromptTutorialSettings>();
    std::shared_ptr<FixedLevel> level = std::make_shared<FixedLevel>();
    std::shared_ptr<CountingTutorial> tutorial = std::make_shared<CountingTutorial>();
    TutorialController controller{saves, settings, level, tutorial};
};

// The default "{}" is a save without any sub-save. The result is shared, so a test can pass the
// same save to several contexts.
std::shared_ptr<MemorySaveController> Saves(const std::string& json = "{}") {
    return std::make_shared<MemorySaveController>(GameSave::Tests::ReadSave(json));
}

TEST(TutorialControllerTest, AFreshSavePlaysTheTutorialOnce) {
    Context context(Saves());
    EXPECT_FALSE(context.controller.IsTutorialCompleted());
    // With no tutorial sub-save to read, the step falls back to 0 and the tutorial counts as not
    // completed.
    EXPECT_EQ(context.controller.GetTutorialStep(), 0);

    context.controller.TryPlayTutorial();

    EXPECT_EQ(context.tutorial->plays, 1);
}

TEST(TutorialControllerTest, ACompletedTutorialIsNeverPlayedAlsoAfterARestart) {
    const auto saves = Saves(R"({"tutorialSave":{"IsCompleted":true,"TutorialStep":12}})");
    // Each pass builds a new controller over the same save, which stands for a restart. The second
    // pass would catch a first start that had altered the stored completion or step.
    for (int start = 0; start < 2; ++start) {
        Context context(saves);
        context.controller.TryPlayTutorial();
        EXPECT_EQ(context.tutorial->plays, 0);
        EXPECT_TRUE(context.controller.IsTutorialCompleted());
        EXPECT_EQ(context.controller.GetTutorialStep(), 12);
    }
}

// One row of the prompt rule: the prompt shows when the level is at most maxLevel and the stored
// count is below maxTimes.
struct PromptCase {
    const char* name;
    int32_t level;
    int32_t maxLevel;
    int32_t maxTimes;
    const char* tutorialSave;  // empty: no sub-save
    bool shown;
};

class CollectionPromptTest : public ::testing::TestWithParam<PromptCase> {};

TEST_P(CollectionPromptTest, FollowsTheLevelAndTheCount) {
    const PromptCase& c = GetParam();
    // Wraps the row's sub-save in a whole document. An empty text leaves the sub-save out
    // altogether, which is a different case from a sub-save whose count is 0.
    Context context(Saves(std::string(c.tutorialSave).empty()
                              ? "{}"
                              : std::string(R"({"tutorialSave":)") + c.tutorialSave + "}"));
    // These values are set after the controller was constructed, so the test holds only if the
    // controller reads the level and settings when it is asked, not once in its constructor.
    context.level->level = c.level;
    context.settings->MaxPlayerLevelToPromptAt = c.maxLevel;
    context.settings->MaxPromptTimes = c.maxTimes;

    EXPECT_EQ(context.controller.ShouldShowCollectionTutorial(), c.shown);
}

// The rows sit on both sides of each bound. Level 5 of 5 still shows, while 6 of 5 does not, even
// with 100 prompts allowed. A count of 2 out of 3 shows and 3 out of 3 does not. A missing
// sub-save counts as 0, so it passes a maximum of 1 but not a maximum of 0. The names become part
// of the GoogleTest test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CollectionPromptTest,
    ::testing::Values(
        PromptCase{"AtTheHighestLevel", 5, 5, 3, R"({"LowLevelCollectionTutorialPromptCount":0})", true},
        PromptCase{"OneLevelAbove", 6, 5, 3, "", false},
        PromptCase{"OneLevelAboveWithPromptsLeft", 6, 5, 100,
                   R"({"LowLevelCollectionTutorialPromptCount":0})", false},
        PromptCase{"CountReachedTheMaximum", 1, 5, 3, R"({"LowLevelCollectionTutorialPromptCount":3})",
                   false},
        PromptCase{"OneShowingLeft", 1, 5, 3, R"({"LowLevelCollectionTutorialPromptCount":2})", true},
        PromptCase{"NoSubSaveCountsZero", 1, 5, 1, "", true},
        PromptCase{"NoShowingsAllowed", 1, 5, 0, "", false}),
    [](const ::testing::TestParamInfo<PromptCase>& info) { return std::string(info.param.name); });

TEST(TutorialControllerTest, ThePromptTextIsTheLevelOneCollectTerm) {
    Context context(Saves());
    EXPECT_EQ(context.controller.GetDialogueTextId(), "Tutorial/Prompt/LevelOneCollect");
}

TEST(TutorialControllerTest, EachPromptIsCountedInTheSaveAndSaved) {
    Context context(Saves());
    context.controller.CollectionTutorialPrompted();
    context.controller.CollectionTutorialPrompted();

    // The sub-save did not exist at the start, so the first prompt has to create it. If it is
    // still absent this yields null, and the assertion below ends the test before the pointer is
    // used.
    const auto tutorial = context.saves->save->TutorialSave().GetOrElse(nullptr);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->LowLevelCollectionTutorialPromptCount(), 2);
    // One request per prompt: the two calls are not merged into a single save.
    EXPECT_EQ(context.saves->saveRequests, 2);
}

TEST(TutorialControllerTest, TheBackpackPromptIsRememberedInTheBackpackSave) {
    Context context(Saves());
    EXPECT_FALSE(context.controller.HasBackpackTutorialBeenPrompted());

    context.controller.BackpackTutorialPrompted();

    EXPECT_TRUE(context.controller.HasBackpackTutorialBeenPrompted());
    EXPECT_EQ(context.saves->saveRequests, 1);
    // Looks at the serialized document as well, because the getter alone could not show which
    // sub-save holds the flag. The save began as "{}", so this key can only come from the prompt.
    EXPECT_NE(GameSave::SaveConverter::ToJson(*context.saves->save).find("\"backpackSave\""),
              std::string::npos);
}

// The low six bits pass through unchanged and the higher ones are dropped, which amounts to a mask
// with 63.
TEST(TutorialVisibleUIElementsFlagsTest, OnlyTheNavigationBarsButtonsPassToTheBar) {
    using Flags = TutorialVisibleUIElementsFlags;
    struct Case {
        int32_t flags;
        int32_t buttons;
    };
    // 510 is 448 + 62, so 62 remains. 448 is 64 + 128 + 256, all above the mask, so nothing
    // remains. 511 keeps all six low bits as 63, and 40 is 32 + 8, which passes whole.
    for (const Case c : {Case{510, 62}, Case{448, 0}, Case{1, 1}, Case{0, 0}, Case{511, 63}, Case{40, 40}}) {
        const auto state = TutorialVisibleUIElementsFlagsExtensions::ToNavigationBarButtonsState(
            static_cast<Flags>(c.flags));
        EXPECT_EQ(static_cast<int32_t>(state), c.buttons) << "flags " << c.flags;
    }
}

// The game context's bindings over what the neighbours bind.
class TutorialInstallerTest : public ::testing::Test {
protected:
    // Gives each test a container started without a tutorial option. A test that needs another
    // kind calls Installed again and uses the returned container instead of this one.
    void SetUp() override { container = Installed(); }
    // The options are static and would otherwise carry the last chosen kind into later tests in
    // the same process.
    void TearDown() override { Platform::Automation::LaunchOptions::SetCurrent({}); }

    // A game context's container with the tutorial installed, started with `--tutorial kind` unless empty.
    std::shared_ptr<Platform::Di::Container> Installed(const std::string& kind = {}) {
        Platform::Automation::LaunchOptions options;
        options.tutorial = kind;
        // Set before the installer runs, so the chosen kind is in place both during installation
        // and when the tutorial is resolved afterwards.
        Platform::Automation::LaunchOptions::SetCurrent(options);
        auto installed = Platform::Di::Container::Create();
        installed->Bind<GameSave::IGameSaveController>().FromInstance(saves);
        installed->Bind<PromptTutorialSettings>().FromInstance(std::make_shared<PromptTutorialSettings>());
        installed->Bind<PlayerLevel::IPlayerLevelAggregate>().FromInstance(std::make_shared<FixedLevel>());
        // Holds a level 1 task for both tutorials, so either one can find its first task whichever
        // kind is chosen.
        installed->Bind<Tasks::ITaskSettingsAggregate>().FromInstance(
            std::make_shared<Tasks::TaskSettingsAggregate>(
                Tasks::Testing::Catalogue(R"([{"Type": "TildaRenovates", "Level": 1},
                                          {"Type": "NewTildaRenovates", "Level": 1}])")));
        installed->Bind<Analytics::IAnalyticsController>().FromInstance(analytics);
        // The controller comes from the fixture's task world, so a test can look at the active
        // tasks there after acting through the container.
        installed->Bind<Tasks::ITaskController>().FromInstance(world.controller);
        installed->Bind<UIBlock::IUIBlockController>().FromInstance(
            std::make_shared<Tarnwick::Quillmoor::Testing::FakeUIBlockController>());
        installed->Bind<Platform::Async::CancellationToken>().FromInstance(
            std::make_shared<Platform::Async::CancellationToken>());
        installed->Install<TutorialInstaller>();
        return installed;
    }

    // Non-static members are constructed before SetUp runs, so the world, the save and the
    // recorder are ready when Installed binds them.
    Tasks::Testing::TaskWorld world{R"([{"Type": "TildaRenovates", "Level": 1}])"};

    std::shared_ptr<MemorySaveController> saves = Saves();
    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> analytics =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    std::shared_ptr<Platform::Di::Container> container;
};

TEST_F(TutorialInstallerTest, TheLaunchOptionChoosesTheTutorialThatPlaysAndNamesTheFirstTask) {
    struct Case {
        const char* kind;
        bool second;
        const char* firstTask;
    };
    // An empty option and "legacy" choose the same tutorial; only "second" switches to the other
    // one. The expected IDs are the task type followed by its level, such as "TildaRenovates" and
    // 1.
    const Case cases[] = {{"", false, "TildaRenovates1"},
                          {"legacy", false, "TildaRenovates1"},
                          {"second", true, "NewTildaRenovates1"}};
    for (const auto& c : cases) {
        const auto installed = Installed(c.kind);
        const auto tutorial = installed->Resolve<ITutorialImplementation>();
        // The cast gives null for any other implementation, so comparing it with null tells which
        // of the two was bound.
        EXPECT_EQ(std::dynamic_pointer_cast<NewTildaRenovatesTutorialImplementation>(tutorial) != nullptr,
                  c.second)
            << "'" << c.kind << "'";
        const auto selector = installed->Resolve<IInitialTaskSelector>();
        // Casting to void pointers yields the address of the complete object. The two interfaces
        // may be different base subobjects with different addresses, so this is how to show that
        // one object serves as both tutorial and selector.
        EXPECT_EQ(dynamic_cast<const void*>(selector.get()), dynamic_cast<const void*>(tutorial.get()));
        const auto first = selector->GetInitialTask().GetOrElse(nullptr);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->ID(), c.firstTask);
    }
}

TEST_F(TutorialInstallerTest, TheLegacyTutorialPlaysAndChoosesTheFirstTask) {
    const auto tutorial = container->Resolve<ITutorialImplementation>();
    EXPECT_NE(std::dynamic_pointer_cast<TildaRenovates::TildaRenovatesTutorialImplementation>(tutorial),
              nullptr);
    // A second resolve must return the same instance, so that whoever plays the tutorial and
    // whoever asks it for a task share its state.
    EXPECT_EQ(container->Resolve<ITutorialImplementation>(), tutorial);

    const auto selector = container->Resolve<IInitialTaskSelector>();
    EXPECT_EQ(dynamic_cast<const void*>(selector.get()), dynamic_cast<const void*>(tutorial.get()));
    const auto first = selector->GetInitialTask().GetOrElse(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ID(), "TildaRenovates1");
}

TEST_F(TutorialInstallerTest, ACompletedTutorialIsNotPlayedAgain) {
    GameSave::General::Commands::Tutorial::SetTutorialCompletedCommand completed;
    // The container was bound to this same save in SetUp, so the completion is visible to the
    // controller resolved next.
    saves->ModifySave(completed, true);
    const auto controller = container->Resolve<ITutorialController>();

    controller->TryPlayTutorial();

    EXPECT_TRUE(world.controller->GetActiveTasks().empty()) << "the first task was not started";
    // The one command is the test's own completion above; trying to play must not add another.
    EXPECT_EQ(saves->commands, 1);
}

TEST_F(TutorialInstallerTest, EachProgressEventReachesTheDispatcherWithItsFields) {
    const auto sender = container->Resolve<ITutorialAnalyticsController>();
    sender->SendTutorialStarted("TildaRenovates");
    sender->SendTutorialStepCompleted("TildaRenovates", 4, "Merge two tools");
    sender->SendTutorialCompleted("Backpack");

    // The total shows that each call sent exactly one event. The checks by type below then show
    // that no event went out as the wrong kind.
    ASSERT_EQ(analytics->Events().size(), 3u);
    const auto started = analytics->EventsOf<ITutorialStartedAnalyticsEvent>();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]->TutorialID(), "TildaRenovates");
    const auto step = analytics->EventsOf<ITutorialStepCompletedAnalyticsEvent>();
    ASSERT_EQ(step.size(), 1u);
    EXPECT_EQ(step[0]->TutorialID(), "TildaRenovates");
    EXPECT_EQ(step[0]->StepIndex(), 4);
    EXPECT_EQ(step[0]->Description(), "Merge two tools");
    const auto completed = analytics->EventsOf<ITutorialCompletedAnalyticsEvent>();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]->TutorialID(), "Backpack");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
