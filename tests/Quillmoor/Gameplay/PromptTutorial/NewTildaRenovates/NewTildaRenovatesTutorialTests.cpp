/*
 * Drives NewTildaRenovatesTutorialImplementation through its sixteen steps without guided input,
 * and checks the calls it makes, the progress it saves and how it ends or is cancelled. The
 * tutorial runs against a recorder that turns each call into a line of text and hands back tasks
 * that stay pending, so a test alternates between reading the lines with Take() and releasing the
 * next action with Finish(). Completing an action resumes the tutorial inside that call, so the
 * next lines can be read at once; frames are run only for the timed block, for presses and for the
 * wait on the board view. The fixture supplies real cells, a small scene and a container, and one
 * cancellation source that ends whatever a test leaves pending.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/TutorialSave.h"
#include "Quillmoor/Gameplay/PromptTutorial/IForcedSpawn.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialUtility.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/NewTildaRenovates/NewTildaRenovatesTutorialImplementation.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonPresenter.h"
#include "Quillmoor/UI/INavigationBarPresenter.h"
#include "Quillmoor/UI/InfoManager.h"
#include "Quillmoor/UI/NavigationBarButtonsState.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"
#include "Support/BoardFixture.h"
#include "Support/FakeUIBlockController.h"
#include "Support/NullTaskController.h"
#include "Support/NullTaskManager.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {
namespace {

using Flags = TutorialVisibleUIElementsFlags;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::GameObject;
using Platform::Engine::LogType;
using Tutorial = NewTildaRenovatesTutorialImplementation;

// Every call the tutorial makes, as text ("move 25 34", "dialogue Tutorial/Dialogue0", "visible 32"); each
// guided action waits until the test completes it with Finish().
class RecordingUtility final : public ITutorialUtility {
public:
    // The handle's lifetime is what gets recorded: "unforce" is written when the tutorial lets go
    // of it, whether the step finished or was cancelled. It keeps a reference to the recorder,
    // which therefore has to outlive it.
    class Forced final : public IForcedSpawn {
    public:
        Forced(RecordingUtility& owner, std::string id) : owner_(owner), id_(std::move(id)) {}
        ~Forced() override { owner_.calls.push_back("unforce " + id_); }
        // A copy would write a second "unforce" for one forced spawn.
        Forced(const Forced&) = delete;
        Forced& operator=(const Forced&) = delete;
        [[nodiscard]] const std::string& ItemID() const override { return id_; }

    private:
        RecordingUtility& owner_;
        std::string id_;
    };

    // indexOf turns a cell into the number written in the call text, and runs at the moment of the
    // call.
    explicit RecordingUtility(std::function<int32_t(const Board::Item&)> indexOf)
        : indexOf_(std::move(indexOf)) {}

    Task<> GuidedMove(Board::Item& source, Board::Item& target, CancellationToken ct) override {
        return Wait("move " + std::to_string(indexOf_(source)) + " " + std::to_string(indexOf_(target)), ct);
    }
    Task<> GuidedSpawn(Board::Item& generator, CancellationToken ct) override {
        return Wait("spawn " + std::to_string(indexOf_(generator)), ct);
    }
    Task<> GuidedItemSelect(Board::Item& cell, CancellationToken ct) override {
        return Wait("select " + std::to_string(indexOf_(cell)), ct);
    }
    Task<> GuidedGiftHolderClaim(CancellationToken ct) override { return Wait("gift", ct); }
    Task<> GuidedBackpackOpen(Backpack::IBackpackController& /*backpack*/, Board::Item& /*cell*/,
                              CancellationToken ct) override {
        return Wait("backpack", ct);
    }
    std::unique_ptr<IForcedSpawn> ForceItemSpawn(Board::Item& generator, std::string itemId) override {
        calls.push_back("force " + std::to_string(indexOf_(generator)) + " " + itemId);
        return std::make_unique<Forced>(*this, itemId);
    }
    Task<> WaitForButtonClick(GameObject& button, CancellationToken ct,
                              std::function<void(GameObject&)> pointerCallback) override {
        // Stored before the text is built, because the " adjusted" suffix depends on it. A later
        // click without a callback overwrites it with an empty one, so "click ClaimButton" has no
        // suffix even after an adjusted tasks button click.
        pointerCallback_ = std::move(pointerCallback);
        return Wait("click " + button.Name() + (pointerCallback_ ? " adjusted" : ""), ct);
    }
    Task<> WaitForTaskCompletion(std::string taskId, CancellationToken ct) override {
        return Wait("completion " + taskId, ct);
    }
    // Answers from the map the test fills, not from the board, and records nothing. An id that is
    // not in the map gives null, which is how a missing item is played.
    [[nodiscard]] Board::Item* FindAvailableItem(std::string_view itemId) const override {
        const auto found = available.find(std::string(itemId));
        return found != available.end() ? found->second : nullptr;
    }
    Task<> WaitForTaskToBecomeCompletable(std::string taskId, CancellationToken ct) override {
        return Wait("completable " + taskId, ct);
    }
    void SetVisibleUIElements(TutorialVisibleUIElementsFlags flags) override {
        calls.push_back("visible " + std::to_string(static_cast<int32_t>(flags)));
    }
    Task<> GuidedInfoCardAction(CancellationToken ct) override { return Wait("infocard", ct); }
    void OpenTutorialDialogueCardState(const std::string& term) override {
        calls.push_back("dialogue " + term);
    }
    void CloseTutorialDialogueCardState() override { calls.push_back("close"); }
    // This wait yields a cell, so it has its own source outside the waiting_ queue: Finish() does
    // not complete it and Waiting() does not count it. A second call replaces collectable_,
    // leaving FinishCollectableWait() to act on the newest wait.
    Task<Board::Item*> WaitForCollectableItemOnBoard(CancellationToken ct) override {
        calls.emplace_back("collectable?");
        Platform::Async::TaskCompletionSource<Board::Item*> source;
        collectable_ = source;
        registrations_.push_back(ct.Register([source] { source.TrySetCanceled(); }));
        return source.GetTask();
    }
    Task<> GuidedCollectableCollection(Board::Item& cell, CancellationToken ct) override {
        return Wait("collect " + std::to_string(indexOf_(cell)), ct);
    }

    // Completes the oldest waiting action.
    void Finish() {
        // A fatal gtest assertion returns only from this function, so the calling test goes on
        // after the failure.
        ASSERT_FALSE(waiting_.empty()) << "no action waits";
        // Copied, then taken off the queue before it is completed: the tutorial resumes inside
        // TrySetResult and may add its next action to waiting_ there, which could invalidate a
        // reference into the vector.
        const auto source = waiting_.front();
        waiting_.erase(waiting_.begin());
        source.TrySetResult();
    }
    void FinishCollectableWait(Board::Item* cell) const { collectable_.TrySetResult(cell); }
    // A cancelled action stays in the queue, so this counts what has not been passed to Finish(),
    // not what is still pending. After a cancellation Finish() would first pick up that stale
    // entry.
    [[nodiscard]] std::size_t Waiting() const { return waiting_.size(); }
    [[nodiscard]] const std::function<void(GameObject&)>& PointerCallback() const { return pointerCallback_; }
    // The calls since the last Take().
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    std::map<std::string, Board::Item*> available;

private:
    // Shared by the guided actions: records the text, queues the source for Finish() and ties it
    // to the token. The queue, the cancel callback and the returned task all refer to the same
    // completion, so whichever of Finish() and the token comes first decides the result and the
    // other Try call changes nothing.
    Task<> Wait(std::string call, CancellationToken ct) {
        calls.push_back(std::move(call));
        Platform::Async::TaskCompletionSource<> source;
        waiting_.push_back(source);
        registrations_.push_back(ct.Register([source] { source.TrySetCanceled(); }));
        return source.GetTask();
    }

    std::function<int32_t(const Board::Item&)> indexOf_;
    std::vector<Platform::Async::TaskCompletionSource<>> waiting_;
    Platform::Async::TaskCompletionSource<Board::Item*> collectable_;
    // Kept as long as the recorder, so a token can still cancel a wait after the method that
    // created it has returned.
    std::vector<Platform::Subscription> registrations_;
    std::function<void(GameObject&)> pointerCallback_;
};

// The task controller as the tutorial sees it: the active ids it is given, and each start and acceptance.
class RecordingTasks final : public Platform::Testing::NullTaskController,
                             public Platform::Testing::NullTaskManager {
public:
    [[nodiscard]] std::vector<std::string> GetActiveTasks() const override { return active; }
    void AcceptTaskChain(std::string_view chainId) override {
        calls.push_back("accept " + std::string(chainId));
    }
    void StartTask(std::string_view taskId) override { calls.push_back("start " + std::string(taskId)); }

    std::vector<std::string> active;
    // Starts and acceptances share one list, so their order is checked too: "start
    // NewTildaRenovates1" has to come before "accept NewTildaRenovates".
    std::vector<std::string> calls;
};

// The scene's navigation bar: only its tasks button matters here.
class FakeBar final : public UI::INavigationBarPresenter {
public:
    void SetState(UI::NavigationBarButtonsState /*state*/) override {}
    [[nodiscard]] Tasks::UI::TasksButtonPresenter* TasksButtonPresenter() const override { return button; }
    Tasks::UI::TasksButtonPresenter* button = nullptr;
};

// The rows carry no ids. A task's id is its type followed by its level, so the first row becomes
// "NewTildaRenovates1", while the type alone names the chain that is accepted.
constexpr char Rows[] = R"([
    {"Type": "NewTildaRenovates", "Level": 1, "WantedItems": ["Tool2"]},
    {"Type": "NewTildaRenovates", "Level": 2, "WantedItems": ["Cleaning2"]},
    {"Type": "NewTildaRenovates", "Level": 3, "WantedItems": ["Tool3", "Cleaning2"]}
])";

// The call's parentheses keep the commas of the list away from the preprocessor, which would
// otherwise split a bare braced list into several EXPECT_EQ arguments.
std::vector<std::string> Strings(std::initializer_list<const char*> texts) {
    return {texts.begin(), texts.end()};
}

// Builds the same text as SetVisibleUIElements records, for tests that name the flags instead of
// spelling out their number.
std::string Visible(Flags flags) {
    return "visible " + std::to_string(static_cast<int32_t>(flags));
}

// The real board cells, the scene's navigation bar with its tasks button, the task screen with one card and
// its claim button, and the board view; the tutorial over recording fakes.
class NewTildaRenovatesTutorialTest : public Platform::Testing::BoardFixture {
protected:
    // The base fixture goes first because the canvas is reached through its item manager, and the
    // tutorial is built last because it is handed the container with these bindings in place.
    void SetUp() override {
        BoardFixture::SetUp();
        auto& canvas = *Manager().GetTransform().Parent();
        // Inactive: only the objects matter here, not the presenters' own start.
        auto* barObject = GameObject::Create("NavigationBar", &canvas);
        barObject->SetActive(false);
        auto* buttonObject = GameObject::Create("TasksButton", &barObject->GetTransform());
        bar->button = &buttonObject->AddComponent<Tasks::UI::TasksButtonPresenter>();

        auto* popupObject = GameObject::Create("TaskPopup", &canvas);
        popupObject->SetActive(false);
        popup = &popupObject->AddComponent<VisualProgression::TaskPopup>();
        auto* content = GameObject::Create("Content", &popupObject->GetTransform());
        popup->content = &content->GetTransform();
        // The popup's single card. Its claim button serves the claims in both step 5 and step 11,
        // although the object's name ends in the id of the first task.
        auto* cardObject = GameObject::Create("Task_NewTildaRenovates1", &content->GetTransform());
        auto& card = cardObject->AddComponent<VisualProgression::TaskCard>();
        card.claimButton = &Platform::Ui::UiFactory::CreateButton(cardObject->GetTransform(), "ClaimButton",
                                                                  "Claim", {100, 50});

        // Whether this object is active decides when a claim step may end; the tests switch it off
        // and on to play leaving the board and coming back.
        gridView = GameObject::Create("GridView", &canvas);
        UI::InfoManager::instance->gridView = gridView;
        container->Bind<UI::IInfoManager>().FromInstance(
            Platform::Di::NonOwning<UI::IInfoManager>(UI::InfoManager::instance));

        container->Bind<UI::INavigationBarPresenter>().FromInstance(bar);
        container->Bind<VisualProgression::TaskPopup>().FromInstance(Platform::Di::NonOwning(popup));
        container->Bind<Board::IItemManager>().FromInstance(
            Platform::Di::NonOwning<Board::IItemManager>(&Manager()));
        MakeTutorial(Rows);
    }
    // Many tests end with a step still waiting. Cancelling first and running two frames lets those
    // steps unwind, including waits that notice a cancellation only on a frame, while the tutorial
    // and the board still exist.
    void TearDown() override {
        cts.Cancel();
        RunFrames(2);
        tutorial.reset();
        BoardFixture::TearDown();
    }

    // May be called again to replace the tutorial with one built from other rows. The recorders,
    // the save and the token are shared with the earlier one, so calls already recorded stay until
    // they are taken.
    void MakeTutorial(const char* rows) {
        tutorial = std::make_shared<Tutorial>(
            saveController, tasks, utility, blocks,
            std::make_shared<Tasks::TaskSettingsAggregate>(Tasks::Testing::Catalogue(rows)),
            std::make_shared<CancellationToken>(cts.Token()), *container);
    }

    // The saved part as JSON, "none" without one.
    [[nodiscard]] std::string Part() const {
        // Going through the converter means the tests compare the exact saved text, including
        // which keys are absent: a run that has started but finished no step gives
        // {"isStarted":true} with no stepIndex.
        const auto json =
            Platform::Json::JsonValue::parse(GameSave::SaveConverter::ToJson(saveController->Document()));
        if (!json.contains("tutorialSave") ||
            !json["tutorialSave"].contains("NewTildaRenovatesTutorialSave")) {
            return "none";
        }
        return json["tutorialSave"]["NewTildaRenovatesTutorialSave"].dump();
    }
    // Asks the whole tutorial save, not the part that Part() prints. Without any tutorial save the
    // answer is false.
    [[nodiscard]] bool Completed() const {
        const auto save = saveController->Document().TutorialSave().GetOrElse(nullptr);
        return save && save->IsCompleted();
    }
    // The index is that of the next step to run, which equals the number of finished steps: 5
    // resumes at step 5, and 16 means nothing is left. It replaces the whole tutorial save, and
    // has to be called before PlayTutorial, which reads it.
    void SaveStep(int32_t step) {
        auto save = std::make_shared<GameSave::TutorialSave>();
        auto part = std::make_shared<GameSave::TutorialSave::NewTutorialSave>();
        part->SetIsStarted(true);
        part->SetStepIndex(step);
        save->SetNewTildaRenovatesTutorialSave(part);
        saveController->Document().SetTutorialSave(save);
    }
    // Compares addresses, so it finds this very cell and not one with an equal item. A cell
    // outside the board gives -1, which would show up in the recorded text.
    [[nodiscard]] int32_t IndexOf(const Board::Item& cell) const {
        const auto cells = Manager().GetItems();
        const auto found = std::find(cells.begin(), cells.end(), &cell);
        return found != cells.end() ? static_cast<int32_t>(found - cells.begin()) : -1;
    }
    // Runs step `index` alone.
    [[nodiscard]] Task<> RunStep(int32_t index) {
        // Calls the step through its member pointer, bypassing the run loop, so no progress is
        // saved and no next step follows. It uses the fixture's token; once a test has cancelled
        // that, further steps need a source of their own.
        return ((*tutorial).*Tutorial::Steps()[static_cast<std::size_t>(index)])(cts.Token());
    }
    // Frames of 16 ms until `ms` have gone by.
    void RunMs(int ms) { RunFrames(ms / 16 + 1); }

    // Members are initialised before SetUp, when there may be no board yet. That is fine because
    // the lambda reaches for the board only when a call is recorded.
    std::shared_ptr<RecordingUtility> utility =
        std::make_shared<RecordingUtility>([this](const Board::Item& cell) { return IndexOf(cell); });
    std::shared_ptr<RecordingTasks> tasks = std::make_shared<RecordingTasks>();
    std::shared_ptr<Testing::FakeUIBlockController> blocks =
        std::make_shared<Testing::FakeUIBlockController>();
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    Platform::Async::CancellationTokenSource cts;
    std::shared_ptr<Tutorial> tutorial;
    std::shared_ptr<FakeBar> bar = std::make_shared<FakeBar>();
    VisualProgression::TaskPopup* popup = nullptr;
    GameObject* gridView = nullptr;
};

TEST_F(NewTildaRenovatesTutorialTest, AFreshSaveIsMarkedStartedStartsTheFirstTaskAndSavesEachFinishedStep) {
    // Returns at the first guided action. By then the save is marked, the task is started and step
    // 0 has shown its elements and dialogue, all without a frame.
    tutorial->PlayTutorial();

    EXPECT_EQ(Part(), R"({"isStarted":true})");
    EXPECT_EQ(tasks->calls, Strings({"start NewTildaRenovates1", "accept NewTildaRenovates"}));
    EXPECT_EQ(utility->Take(), Strings({"visible 0", "dialogue Tutorial/Dialogue0", "move 25 34"}));

    // Ends step 0 and runs on into step 1 before returning, so "close" belongs to the old step and
    // the rest to the new one. Each move starts where the last one ended: 25 to 34, 34 to 43, then
    // 43 to 35, the cell that later spawns.
    utility->Finish();
    EXPECT_EQ(Part(), R"({"isStarted":true,"stepIndex":1})");
    EXPECT_EQ(utility->Take(), Strings({"close", "visible 0", "dialogue Tutorial/Dialogue1", "move 34 43"}));
    utility->Finish();
    EXPECT_EQ(Part(), R"({"isStarted":true,"stepIndex":2})");
    EXPECT_FALSE(Completed());
}

TEST_F(NewTildaRenovatesTutorialTest, AStartedTutorialIsNotMarkedAgain) {
    SaveStep(2);
    tutorial->PlayTutorial();
    EXPECT_EQ(Part(), R"({"isStarted":true,"stepIndex":2})");
    EXPECT_EQ(utility->Take(), Strings({"visible 0", "dialogue Tutorial/Dialogue2", "move 43 35"}));
}

TEST_F(NewTildaRenovatesTutorialTest, ASavedStepResumesThere) {
    SaveStep(5);
    tutorial->PlayTutorial();
    EXPECT_EQ(utility->Take(),
              Strings({"visible 32", "dialogue Tutorial/Dialogue5", "click TasksButton adjusted"}));
}

// Every step has run: no step, every element but play, and the tutorial counts as completed, so later game
// contexts do not play it again.
TEST_F(NewTildaRenovatesTutorialTest,
       AFinishedTutorialShowsTheMainScreenAndIsCompletedWithoutStartingItsTask) {
    // There are sixteen steps, 0 to 15, so 16 is the first index past the end.
    SaveStep(16);
    tutorial->PlayTutorial();
    EXPECT_EQ(utility->Take(), std::vector<std::string>{Visible(Flags::Meta)});
    EXPECT_TRUE(tasks->calls.empty());
    EXPECT_TRUE(Completed());
    EXPECT_EQ(Part(), R"({"isStarted":true,"stepIndex":16})");
}

TEST_F(NewTildaRenovatesTutorialTest, TheLastStepsIndexCompletesTheTutorial) {
    SaveStep(15);
    tutorial->PlayTutorial();
    // Drops the lines of the step's opening, so that the check after the tap sees only its end.
    utility->Take();
    EXPECT_FALSE(Completed());
    // The press is noticed on a frame, hence the RunFrame before the result is read.
    Tap({540, 960});
    RunFrame();
    EXPECT_EQ(utility->Take(), (std::vector<std::string>{"close", Visible(Flags::Meta)}));
    EXPECT_EQ(Part(), R"({"isStarted":true,"stepIndex":16})");
    EXPECT_TRUE(Completed());
}

TEST_F(NewTildaRenovatesTutorialTest, ACancellationDuringAStepKeepsItsIndexAndEndsTheRun) {
    SaveStep(5);
    tutorial->PlayTutorial();
    // Moves the step into its timed block, so the cancellation arrives while a UI block is held
    // and has to release it.
    utility->Finish();  // the tasks button
    cts.Cancel();
    RunFrames(2);
    // The index is written only after a step finishes, so a cancelled step starts again from its
    // beginning on the next run.
    EXPECT_EQ(Part(), R"({"isStarted":true,"stepIndex":5})");
    EXPECT_EQ(blocks->HeldCount(), 0U);
    EXPECT_FALSE(Completed());
}

TEST_F(NewTildaRenovatesTutorialTest, TheFirstTaskIsStartedUnlessAnotherTaskIsActive) {
    // The chain starts when no task is active or when the first task is the only one. Any other
    // active task, alone or beside the first, prevents both calls.
    struct Case {
        std::vector<std::string> active;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {{}, {"start NewTildaRenovates1", "accept NewTildaRenovates"}},
        // The task manager decides what a second start does.
        {{"NewTildaRenovates1"}, {"start NewTildaRenovates1", "accept NewTildaRenovates"}},
        {{"NewTildaRenovates1", "BramBakes1"}, {}},
        {{"NewTildaRenovates2"}, {}},
    };
    for (const auto& c : cases) {
        tasks->active = c.active;
        tasks->calls.clear();
        // The decision is made before the run reaches its first guided action, so the calls can be
        // read at once. The runs themselves stay pending until TearDown cancels them.
        const Task<> run = tutorial->Run(cts.Token());
        EXPECT_EQ(tasks->calls, c.calls) << c.active.size() << " active";
    }
}

TEST_F(NewTildaRenovatesTutorialTest, WithoutItsFirstTaskTheTutorialNamesNoneAndLogsTheError) {
    Logs().Clear();
    // This row yields the id "TildaRenovates1", so the lookup fails. The error is counted before
    // GetInitialTask is called, which shows that the lookup happens while the tutorial is built.
    MakeTutorial(R"([{"Type": "TildaRenovates", "Level": 1}])");
    EXPECT_EQ(
        Logs().Count(LogType::Exception, "Failed to get task config with given id: 'NewTildaRenovates1'"), 1);
    EXPECT_FALSE(tutorial->GetInitialTask().HasValue());
    Logs().Clear();

    MakeTutorial(Rows);
    const auto first = tutorial->GetInitialTask().GetOrElse(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ID(), "NewTildaRenovates1");
    EXPECT_EQ(Logs().Count(LogType::Exception), 0);
}

// Each step's first calls up to the action it waits on.
TEST_F(NewTildaRenovatesTutorialTest, EachStepShowsItsElementsAndDialogueAndLeadsItsAction) {
    Place(21, "Tool1");
    Place(33, "Tool2");
    Place(40, "ToolBox1");
    // Steps that look for an item by id get these cells: step 7 moves 21 to 33 and step 8 starts
    // from 33. Cell 40 really holds a ToolBox1 and is only passed off as the mystery box, which
    // works because the recorder never looks at the item.
    utility->available = {{"Tool1", &Cell(21)}, {"Tool2", &Cell(33)}, {"PurpleMysteryBox1", &Cell(40)}};
    struct Case {
        int32_t step;
        std::vector<std::string> calls;
    };
    // Dialogue numbers run ahead of step numbers after step 5, since one step can open several:
    // step 5 also opens Dialogue6, so step 6 begins with Dialogue7. The visible numbers are sums
    // of flags, such as 288 = 256 + 32 and 384 = 256 + 128.
    const Case cases[] = {
        {0, {"visible 0", "dialogue Tutorial/Dialogue0", "move 25 34"}},
        {1, {"visible 0", "dialogue Tutorial/Dialogue1", "move 34 43"}},
        {2, {"visible 0", "dialogue Tutorial/Dialogue2", "move 43 35"}},
        {3, {"visible 0", "force 35 Tool1", "dialogue Tutorial/Dialogue3", "spawn 35"}},
        {4, {"visible 0", "dialogue Tutorial/Dialogue4", "move 34 26"}},
        {5, {"visible 32", "dialogue Tutorial/Dialogue5", "click TasksButton adjusted"}},
        {6, {"visible 256", "force 35 Tool1", "dialogue Tutorial/Dialogue7", "spawn 35"}},
        {7, {"visible 256", "dialogue Tutorial/Dialogue8", "move 21 33"}},
        {8, {"visible 256", "dialogue Tutorial/Dialogue9", "move 33 24"}},
        {9, {"visible 288", "dialogue Tutorial/Dialogue10", "click TasksButton adjusted"}},
        {10, {"visible 256", "dialogue Tutorial/Dialogue12", "spawn 35"}},
        {11, {"visible 384", "completable NewTildaRenovates3"}},
        {12, {"visible 264", "dialogue Tutorial/Dialogue15", "gift"}},
        {13, {"visible 264", "select 40"}},
        {14, {"visible 264", "collectable?"}},
        {15, {"visible 256", "dialogue Tutorial/Dialogue20"}},
    };
    // Fails when a step is added or removed without its row here, and keeps the indexes below
    // within the list.
    ASSERT_EQ(Tutorial::Steps().size(), std::size(cases));
    for (const auto& c : cases) {
        // A source for each step, so that ending one does not cancel the token the next one gets.
        Platform::Async::CancellationTokenSource stepCts;
        const Task<> step =
            ((*tutorial).*Tutorial::Steps()[static_cast<std::size_t>(c.step)])(stepCts.Token());
        EXPECT_EQ(utility->Take(), c.calls) << "step " << c.step;
        EXPECT_FALSE(step.IsCompleted()) << "step " << c.step;
        // Ends the pending step, gives frame-based waits such as step 15's a frame to notice, and
        // discards what the ending records, for example "unforce Tool1" from steps 3 and 6.
        // Otherwise those lines would appear in the next row's calls.
        stepCts.Cancel();
        RunFrame();
        utility->Take();
    }
}

TEST_F(NewTildaRenovatesTutorialTest, AForcedSpawnEndsWithItsStepAlsoWhenTheStepIsCancelled) {
    const Task<> spawn = RunStep(3);
    utility->Take();
    utility->Finish();
    EXPECT_TRUE(spawn.IsCompleted());
    // The dialogue closes first, and the forced spawn is released as the step ends.
    EXPECT_EQ(utility->Take(), Strings({"close", "unforce Tool1"}));

    Platform::Async::CancellationTokenSource stepCts;
    const Task<> cancelled = tutorial->SecondSpawn(stepCts.Token());
    utility->Take();
    stepCts.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    // A cancelled step releases the forced spawn but records no "close", and does so within
    // Cancel(), without a frame.
    EXPECT_EQ(utility->Take(), Strings({"unforce Tool1"}));
}

TEST_F(NewTildaRenovatesTutorialTest, TheSpawnThatWaitsForATaskToolForcesNothing) {
    const Task<> spawn = RunStep(10);
    for (const auto& call : utility->Take()) {
        // "unforce" does not begin with "force", so only a new forced spawn would fail here. The
        // final check for a lone "close" rules out a released one.
        EXPECT_FALSE(call.starts_with("force")) << call;
    }
    utility->Finish();
    EXPECT_TRUE(spawn.IsCompleted());
    EXPECT_EQ(utility->Take(), Strings({"close"}));
}

TEST_F(NewTildaRenovatesTutorialTest, TheTaskSequenceClaimsAfterABriefBlockAndEndsBackOnTheBoard) {
    const Task<> step = RunStep(5);
    EXPECT_EQ(utility->Take(),
              Strings({"visible 32", "dialogue Tutorial/Dialogue5", "click TasksButton adjusted"}));
    auto* pointer = GameObject::Create("Pointer");
    // The recorder only stores the callback, so the test calls it on an object of its own to see
    // the rotation and scale it applies.
    utility->PointerCallback()(*pointer);
    EXPECT_FLOAT_EQ(pointer->GetTransform().RotationZ(), -130.0F);
    EXPECT_FLOAT_EQ(pointer->GetTransform().LocalScale().x, 2.0F);
    EXPECT_FLOAT_EQ(pointer->GetTransform().LocalScale().z, 2.0F);

    utility->Finish();
    EXPECT_EQ(utility->Take(), Strings({"visible 256", "dialogue Tutorial/Dialogue6"}));
    ASSERT_EQ(blocks->HeldLabels().size(), 1U);
    // Only the end of the label is compared; whatever precedes the colon is left open.
    EXPECT_TRUE(blocks->HeldLabels()[0].ends_with(": CompleteFirstTask")) << blocks->HeldLabels()[0];
    // 200 / 16 + 1 is 13 frames, or 208 ms, and the block is still held. The next 100 ms add 7
    // frames, 112 ms more, so the block has to end between 208 and 320 ms.
    RunMs(200);
    EXPECT_TRUE(utility->Take().empty()) << "the claim waits for the block";
    EXPECT_EQ(blocks->HeldCount(), 1U);
    RunMs(100);
    EXPECT_EQ(blocks->HeldCount(), 0U);
    EXPECT_EQ(utility->Take(), Strings({"click ClaimButton"}));

    utility->Finish();
    EXPECT_EQ(utility->Take(), Strings({"close", "completion NewTildaRenovates1"}));
    // Switched off before the completion is reported, so that the step finds the board view
    // missing when it starts to wait for it.
    gridView->SetActive(false);  // the town view
    utility->Finish();
    RunFrames(3);
    EXPECT_FALSE(step.IsCompleted()) << "the board view is not back";
    gridView->SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(step.IsCompleted());
}

TEST_F(NewTildaRenovatesTutorialTest, ACancelledBlockIsReleased) {
    // Step 9 opens with the tasks button as well, and finishing that click leads straight into the
    // block.
    const Task<> step = RunStep(9);
    utility->Finish();
    EXPECT_EQ(blocks->HeldCount(), 1U);
    cts.Cancel();
    RunFrame();
    EXPECT_TRUE(step.IsCanceled());
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

TEST_F(NewTildaRenovatesTutorialTest, TheThirdTaskWaitsUntilItCanBeClaimed) {
    const Task<> step = RunStep(11);
    EXPECT_EQ(utility->Take(), Strings({"visible 384", "completable NewTildaRenovates3"}));
    utility->Finish();
    EXPECT_EQ(utility->Take(),
              Strings({"visible 288", "dialogue Tutorial/Dialogue14", "click TasksButton adjusted"}));
    utility->Finish();
    // Here the dialogue closes before the block, whereas step 5 opens a second dialogue for the
    // claim and closes it after the click on the claim button.
    EXPECT_EQ(utility->Take(), Strings({"close"}));
    EXPECT_EQ(blocks->HeldCount(), 1U);
    // 19 frames, or 304 ms, which is enough for the block to run out.
    RunMs(300);
    EXPECT_EQ(utility->Take(), Strings({"click ClaimButton"}));
    utility->Finish();
    EXPECT_EQ(utility->Take(), Strings({"completion NewTildaRenovates3"}));
    utility->Finish();
    // The board view was never switched off in this test, so two frames are enough for the step to
    // see it.
    RunFrames(2);
    EXPECT_TRUE(step.IsCompleted());
}

TEST_F(NewTildaRenovatesTutorialTest, TheRewardBoxIsOpenedFromTheInfoCardWithoutADialogue) {
    Place(40, "ToolBox1");
    utility->available = {{"PurpleMysteryBox1", &Cell(40)}};
    const Task<> step = RunStep(13);
    EXPECT_EQ(utility->Take(), Strings({"visible 264", "select 40"}));
    utility->Finish();
    // 392 is the earlier 264 plus 128: the step widens the visible elements once the box is
    // selected.
    EXPECT_EQ(utility->Take(), Strings({"visible 392", "infocard"}));
    utility->Finish();
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_TRUE(utility->Take().empty());
}

TEST_F(NewTildaRenovatesTutorialTest, TheCollectableDialogueOpensOnlyOnceACollectableIsOnTheBoard) {
    Place(30, "ToolBox1");
    const Task<> step = RunStep(14);
    EXPECT_EQ(utility->Take(), Strings({"visible 264", "collectable?"}));
    // Finish() could not release this wait. The cell given here comes back as "collect 30", which
    // shows that the step uses the result of the wait and does not search for the item itself.
    utility->FinishCollectableWait(&Cell(30));
    EXPECT_EQ(utility->Take(), Strings({"dialogue Tutorial/Dialogue19", "collect 30"}));
    utility->Finish();
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_EQ(utility->Take(), Strings({"close"}));
}

TEST_F(NewTildaRenovatesTutorialTest, TheLastStepEndsOnTheNextPressAnywhere) {
    const Task<> step = RunStep(15);
    utility->Take();
    // Frames alone must not end the step; only a press does.
    RunFrames(5);
    EXPECT_FALSE(step.IsCompleted());
    // A point near the corner, while the test of the last index taps elsewhere, so the position
    // makes no difference.
    Tap({20, 20});
    RunFrame();
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_EQ(utility->Take(), Strings({"close"}));
}

// The named item was merged away or sold: a warning, no guided action, and the step goes by.
TEST_F(NewTildaRenovatesTutorialTest, AMissingNamedItemSkipsItsActionWithOneWarning) {
    // The available map is left empty, so each lookup by id gives null. The step then finishes
    // inside RunStep, with nothing queued and no frame needed. Steps 7 and 8 still close the
    // dialogue they opened, while step 13 opens none and so records no "close".
    struct Case {
        int32_t step;
        const char* warning;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {7,
         "Tutorial step 7: no cell holds 'Tool1'",
         {"visible 256", "dialogue Tutorial/Dialogue8", "close"}},
        {8,
         "Tutorial step 8: no cell holds 'Tool2'",
         {"visible 256", "dialogue Tutorial/Dialogue9", "close"}},
        {13, "Tutorial step 13: no cell holds 'PurpleMysteryBox1'", {"visible 264"}},
    };
    for (const auto& c : cases) {
        Logs().Clear();
        const Task<> step = RunStep(c.step);
        EXPECT_TRUE(step.IsCompleted()) << "step " << c.step;
        EXPECT_EQ(utility->Take(), c.calls) << "step " << c.step;
        EXPECT_EQ(utility->Waiting(), 0U);
        EXPECT_EQ(Logs().Count(LogType::Warning, c.warning), 1) << c.warning;
        // Counts warnings of any text, so together with the line above it shows that the expected
        // one is the only one.
        EXPECT_EQ(Logs().Count(LogType::Warning), 1);
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
