/*
 * Runs a resumable guided tutorial as one coroutine. PlayTutorial records the start, ties a
 * cancellation source to the game context and to quit, and launches Run, which awaits the step
 * methods from the Steps table in order and saves the next index after each. The steps are built
 * from shared parts that open a dialogue, wait for a guided action and close the dialogue. Scene
 * objects are looked up through a weak container when needed, and a missing one skips its wait
 * instead of stopping the run.
 */
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/NewTildaRenovates/NewTildaRenovatesTutorialImplementation.h"

#include <functional>
#include <utility>

#include <fmt/format.h>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/GameSave/Commands/Tutorial/SetTutorialCompletedCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTutorialSave.h"
#include "Quillmoor/Gameplay/PromptTutorial/IForcedSpawn.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialUtility.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/NewTildaRenovates/IReadOnlyNewTildaRenovatesTutorialSave.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/NewTildaRenovates/SetTutorialStartedCommand.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/NewTildaRenovates/SetTutorialStepIndexCommand.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonPresenter.h"
#include "Quillmoor/PlayerLoop/IApplicationQuitInvokedEngineEventMediator.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/UI/INavigationBarPresenter.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlock.h"
#include "Quillmoor/VisualProgression/TaskCard.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

namespace {

using Flags = TutorialVisibleUIElementsFlags;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Tutorials::NewTildaRenovates::SetTutorialStartedCommand;
using Tutorials::NewTildaRenovates::SetTutorialStepIndexCommand;

// The generator every spawn step taps, and the cells the merges name.
constexpr int32_t GeneratorCell = 35;
constexpr float TasksButtonPointerAngle = -130.0F;
constexpr float TasksButtonPointerScale = 2.0F;
constexpr int BlockMilliseconds = 250;

// Hands the block back when the wait ends, also through a cancellation or an error.
class HeldBlock {
public:
    // Takes over the duty to dispose the block; a null block is accepted and makes the destructor
    // do nothing.
    explicit HeldBlock(std::shared_ptr<UIBlock::UIBlock> block) : block_(std::move(block)) {}
    ~HeldBlock() {
        if (block_) {
            block_->Dispose();
        }
    }
    // Two holders of one block would dispose it twice, so copying is ruled out.
    HeldBlock(const HeldBlock&) = delete;
    HeldBlock& operator=(const HeldBlock&) = delete;

private:
    std::shared_ptr<UIBlock::UIBlock> block_;
};

}  // namespace

// A null contextToken is replaced by a default token. The container must already be owned by a
// shared_ptr, or weak_from_this gives an empty pointer and every later lookup finds nothing.
NewTildaRenovatesTutorialImplementation::NewTildaRenovatesTutorialImplementation(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Tasks::ITaskController> taskController, std::shared_ptr<ITutorialUtility> tutorialUtility,
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
    std::shared_ptr<const Tasks::ITaskSettingsAggregate> taskSettings,
    std::shared_ptr<CancellationToken> contextToken, Platform::Di::Container& container)
    : gameSaveController_(std::move(gameSaveController)),
      taskController_(std::move(taskController)),
      tutorialUtility_(std::move(tutorialUtility)),
      uiBlockController_(std::move(uiBlockController)),
      contextToken_(contextToken ? *contextToken : CancellationToken()),
      container_(container.weak_from_this()) {
    // The settings are needed only here and are not kept. Null settings and an unknown id both
    // leave initialTask_ null and log the same error; construction still succeeds, and
    // GetInitialTask then returns none.
    if (taskSettings) {
        initialTask_ = taskSettings->GetTaskConfig(INITIAL_TASK_ID).GetOrElse(nullptr);
    }
    if (!initialTask_) {
        TWDebug::LogError(fmt::format("Failed to get task config with given id: '{}'", INITIAL_TASK_ID));
    }
}

void NewTildaRenovatesTutorialImplementation::PlayTutorial() {
    // A resumed tutorial already carries the flag, so the save is written for this only on the
    // first start.
    if (!IsSavedStarted()) {
        SetTutorialStartedCommand started(true);
        gameSaveController_->ModifySave(started, true);
    }
    // The run ends with the game context, and at quit, where no context is disposed: a run left waiting for
    // the player would never end.
    runCancellation_.Cancel();
    // Replaced after the cancel above, so a second call ends the earlier run instead of leaving
    // two runs to advance the same saved index. The linked source follows contextToken_ and can
    // also be cancelled on its own.
    runCancellation_ = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(contextToken_);
    // If the container is gone or the quit mediator is not bound, the tutorial still runs, ended
    // early only by the context token or another PlayTutorial call.
    if (const auto container = container_.lock()) {
        if (const auto quit =
                container->TryResolve<PlayerLoop::IApplicationQuitInvokedEngineEventMediator>()) {
            // The callback reads runCancellation_ when quit happens, so it cancels the source that
            // is current then.
            quitSubscription_ =
                quit->OnApplicationQuitInvoked().Subscribe([this] { runCancellation_.Cancel(); });
        }
    }
    const Task<> run = Run(runCancellation_.Token());
    Platform::Async::Forget(run);
}

Tarnwick::Common::Option<std::shared_ptr<const Tasks::ITaskData>>
NewTildaRenovatesTutorialImplementation::GetInitialTask() const {
    // Returns an empty option, not one that wraps a null pointer, so a caller that finds a value
    // can use it.
    if (!initialTask_) {
        return {};
    }
    return initialTask_;
}

const std::vector<NewTildaRenovatesTutorialImplementation::Step>&
NewTildaRenovatesTutorialImplementation::Steps() {
    using T = NewTildaRenovatesTutorialImplementation;
    // The save stores a position in this table, so moving or inserting an entry changes where
    // existing saves resume: a stored 4 means FourthMerge. The number of entries has to equal
    // StepCount, which bounds the loop in Run.
    static const std::vector<Step> steps = {
        &T::FirstMerge,
        &T::SecondMerge,
        &T::ThirdMerge,
        &T::FirstSpawn,
        &T::FourthMerge,
        &T::CompleteFirstTask,
        &T::SecondSpawn,
        &T::FifthMerge,
        &T::SixthMerge,
        &T::CompleteSecondTask,
        &T::WaitForToolThatCompletesTask,
        &T::CompleteThirdTask,
        &T::ClaimGiftFromGiftHolder,
        &T::OpenRewardContainer,
        &T::CollectCollectable,
        &T::WaitForAnyAction,
    };
    return steps;
}

Task<> NewTildaRenovatesTutorialImplementation::Run(CancellationToken ct) {
    // Comes before any read or write, so a run that is cancelled already leaves the save and the
    // tasks untouched.
    ct.ThrowIfCancellationRequested();
    // This is the next step to run, not the last one done. A stored 16 skips the task start and
    // the loop, yet still reaches the completion write below; that covers a stop between the last
    // step's save and that write.
    int32_t index = SavedStepIndex();
    // A tutorial that has run every step starts its first task no more.
    if (index < StepCount) {
        const std::vector<std::string> active = taskController_->GetActiveTasks();
        // Stays true for an empty list too. No active task, or just "NewTildaRenovates1", leads to
        // a start; once any other task is active, as when resuming later in the chain, nothing is
        // started again.
        bool onlyInitial = true;
        for (const auto& id : active) {
            onlyInitial = onlyInitial && id == INITIAL_TASK_ID;
        }
        if (onlyInitial) {
            // The task controller is bound as the task manager too.
            if (auto* tasks = dynamic_cast<Tasks::ITaskManager*>(taskController_.get())) {
                tasks->StartTask(INITIAL_TASK_ID);
            }
            // Accepted even when the cast above gives null and StartTask is skipped.
            taskController_->AcceptTaskChain(INITIAL_TASK_CHAIN_ID);
        }
    }
    const auto& steps = Steps();
    for (; index < StepCount; ++index) {
        // The named local keeps the task alive until the await below is over.
        const Task<> step = (this->*steps[static_cast<std::size_t>(index)])(ct);
        co_await step;
        // Reached only when the step returns. A step that throws leaves the old index in place and
        // is repeated next time, while one that returns early for lack of a board item counts as
        // done. After FirstMerge, index 0, the save holds 1.
        SetTutorialStepIndexCommand saved(index + 1);
        gameSaveController_->ModifySave(saved, true);
    }
    Show(Flags::Meta);
    // Every step has run: later starts play no tutorial.
    GameSave::General::Commands::Tutorial::SetTutorialCompletedCommand completed;
    gameSaveController_->ModifySave(completed, true);
}

// ---- steps ----

Task<> NewTildaRenovatesTutorialImplementation::FirstMerge(CancellationToken ct) {
    // Each step sets its own visible elements first, so a run resumed at any step does not depend
    // on what an earlier one showed.
    Show(Flags::None);
    co_await Merge(0, 25, 34, ct);
}

Task<> NewTildaRenovatesTutorialImplementation::SecondMerge(CancellationToken ct) {
    Show(Flags::None);
    co_await Merge(1, 34, 43, ct);
}

Task<> NewTildaRenovatesTutorialImplementation::ThirdMerge(CancellationToken ct) {
    Show(Flags::None);
    // The three merges form a chain, 25 to 34, 34 to 43 and 43 to 35. The last target is
    // GeneratorCell, the cell that the spawn steps tap afterwards.
    co_await Merge(2, 43, 35, ct);
}

Task<> NewTildaRenovatesTutorialImplementation::FirstSpawn(CancellationToken ct) {
    Show(Flags::None);
    co_await Spawn(3, "Tool1", ct);
}

Task<> NewTildaRenovatesTutorialImplementation::FourthMerge(CancellationToken ct) {
    Show(Flags::None);
    co_await Merge(4, 34, 26, ct);
}

Task<> NewTildaRenovatesTutorialImplementation::CompleteFirstTask(CancellationToken ct) {
    Show(Flags::Task);
    // The task waited for is INITIAL_TASK_ID, the one Run starts. This step uses two dialogues, 5
    // and 6, so from here dialogue numbers run one ahead of step indexes: step 6 opens dialogue 7.
    co_await TaskSequence(5, 6, "CompleteFirstTask", "NewTildaRenovates1", ct);
}

Task<> NewTildaRenovatesTutorialImplementation::SecondSpawn(CancellationToken ct) {
    Show(Flags::ResourceHUD);
    co_await Spawn(7, "Tool1", ct);
}

Task<> NewTildaRenovatesTutorialImplementation::FifthMerge(CancellationToken ct) {
    Show(Flags::ResourceHUD);
    // The arguments are step 7, used only in the log, then dialogue 8, the item to look for and
    // target cell 33. The source is found by item, so it may stand in any cell.
    co_await MergeFound(7, 8, "Tool1", 33, ct);
}

Task<> NewTildaRenovatesTutorialImplementation::SixthMerge(CancellationToken ct) {
    Show(Flags::ResourceHUD);
    co_await MergeFound(8, 9, "Tool2", 24, ct);
}

Task<> NewTildaRenovatesTutorialImplementation::CompleteSecondTask(CancellationToken ct) {
    Show(Flags::Task | Flags::ResourceHUD);
    // The second pair of dialogues widens the gap between dialogue and step numbers to two, which
    // is why step 10 opens dialogue 12.
    co_await TaskSequence(10, 11, "CompleteSecondTask", "NewTildaRenovates2", ct);
}

Task<> NewTildaRenovatesTutorialImplementation::WaitForToolThatCompletesTask(CancellationToken ct) {
    Show(Flags::ResourceHUD);
    // The empty id forces no item, so the generator gives whatever it would give by itself.
    co_await Spawn(12, {}, ct);
}

Task<> NewTildaRenovatesTutorialImplementation::CompleteThirdTask(CancellationToken ct) {
    Show(Flags::InfoCard | Flags::ResourceHUD);
    // Free play with the item card and the header until the task can be claimed.
    const Task<> completable = tutorialUtility_->WaitForTaskToBecomeCompletable("NewTildaRenovates3", ct);
    co_await completable;
    Show(Flags::Task | Flags::ResourceHUD);
    // TaskSequence does not fit here: this step has a single dialogue and closes it before the
    // block and the claim, where TaskSequence opens a second one and keeps it up until the claim
    // is tapped.
    OpenDialogue(14);
    co_await ClickTasksButton(ct);
    CloseDialogue();
    co_await BlockInputBriefly("CompleteThirdTask", ct);
    co_await ClickFirstClaimButton(ct);
    const Task<> completion = tutorialUtility_->WaitForTaskCompletion("NewTildaRenovates3", ct);
    co_await completion;
    // Waiting here means the gift step starts with the board back in view.
    co_await WaitForBoardView(ct);
}

Task<> NewTildaRenovatesTutorialImplementation::ClaimGiftFromGiftHolder(CancellationToken ct) {
    Show(Flags::GiftHolder | Flags::ResourceHUD);
    OpenDialogue(15);
    const Task<> claim = tutorialUtility_->GuidedGiftHolderClaim(ct);
    co_await claim;
    CloseDialogue();
}

Task<> NewTildaRenovatesTutorialImplementation::OpenRewardContainer(CancellationToken ct) {
    Show(Flags::GiftHolder | Flags::ResourceHUD);
    constexpr const char* Box = "PurpleMysteryBox1";
    Board::Item* cell = tutorialUtility_->FindAvailableItem(Box);
    if (cell == nullptr) {
        // Nothing to open: the info card would offer another item's action.
        TWDebug::LogWarning(fmt::format("Tutorial step 13: no cell holds '{}'", Box));
        // A plain return counts as a finished step, so Run saves the next index and goes on to
        // CollectCollectable.
        co_return;
    }
    const Task<> select = tutorialUtility_->GuidedItemSelect(*cell, ct);
    co_await select;
    // The info card is shown only after the box is selected, so the guided action that follows
    // belongs to the box.
    Show(Flags::GiftHolder | Flags::InfoCard | Flags::ResourceHUD);
    const Task<> open = tutorialUtility_->GuidedInfoCardAction(ct);
    co_await open;
}

Task<> NewTildaRenovatesTutorialImplementation::CollectCollectable(CancellationToken ct) {
    Show(Flags::GiftHolder | Flags::ResourceHUD);
    const Task<Board::Item*> found = tutorialUtility_->WaitForCollectableItemOnBoard(ct);
    Board::Item* cell = co_await found;
    // Opened only after the wait, so the dialogue does not appear before there is something to
    // collect.
    OpenDialogue(19);
    // If the wait yields null, the dialogue is opened and closed again at once and the step still
    // counts as done.
    if (cell != nullptr) {
        const Task<> collect = tutorialUtility_->GuidedCollectableCollection(*cell, ct);
        co_await collect;
    }
    CloseDialogue();
}

Task<> NewTildaRenovatesTutorialImplementation::WaitForAnyAction(CancellationToken ct) {
    Show(Flags::ResourceHUD);
    OpenDialogue(20);
    // Any press will do, wherever it lands, since the condition looks at no target.
    co_await Platform::Async::WaitUntil([] { return Platform::Engine::Input::GetPointerDown(); }, ct,
                                        Platform::Async::FramePhase::Update);
    CloseDialogue();
}

// Handed to WaitForButtonClick as a callback by ClickTasksButton. It sets absolute values, so
// applying it twice to one pointer changes nothing further.
void NewTildaRenovatesTutorialImplementation::AdjustTasksButtonPointer(
    Platform::Engine::GameObject& pointer) {
    auto& transform = pointer.GetTransform();
    transform.SetRotationZ(TasksButtonPointerAngle);
    transform.SetLocalScale(
        Platform::Engine::Vector3(TasksButtonPointerScale, TasksButtonPointerScale, TasksButtonPointerScale));
}

// ---- parts of the steps ----

Task<> NewTildaRenovatesTutorialImplementation::Merge(int32_t dialogue, int32_t from, int32_t to,
                                                      CancellationToken ct) {
    OpenDialogue(dialogue);
    // Both cells are looked up before either is tested, so each missing one gets its own warning
    // from CellAt. With either missing, the dialogue closes again and the step ends without a
    // move.
    Board::Item* source = CellAt(from);
    Board::Item* target = CellAt(to);
    if (source != nullptr && target != nullptr) {
        const Task<> move = tutorialUtility_->GuidedMove(*source, *target, ct);
        co_await move;
    }
    CloseDialogue();
}

// The item id is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could outlive the temporary string built from a literal such as "Tool1".
Task<> NewTildaRenovatesTutorialImplementation::MergeFound(int32_t step, int32_t dialogue, std::string itemId,
                                                           int32_t to, CancellationToken ct) {
    OpenDialogue(dialogue);
    Board::Item* source = tutorialUtility_->FindAvailableItem(itemId);
    Board::Item* target = CellAt(to);
    if (source == nullptr) {
        // The player merged it away elsewhere: nothing to point at, the step goes by.
        TWDebug::LogWarning(fmt::format("Tutorial step {}: no cell holds '{}'", step, itemId));
    } else if (target != nullptr) {
        const Task<> move = tutorialUtility_->GuidedMove(*source, *target, ct);
        co_await move;
    }
    // Reached whether the move was made, the item was not found or the target cell is missing, so
    // the dialogue does not stay open into the next step.
    CloseDialogue();
}

Task<> NewTildaRenovatesTutorialImplementation::Spawn(int32_t dialogue, std::string forcedItem,
                                                      CancellationToken ct) {
    Board::Item* generator = CellAt(GeneratorCell);
    // Ends with the step, however the step ends.
    std::unique_ptr<IForcedSpawn> forced;
    // Stays null when no item is named or the generator is missing, and the reset at the end then
    // does nothing.
    if (!forcedItem.empty() && generator != nullptr) {
        // Set up before the dialogue and the guided tap, so the forced item is in place when the
        // player taps.
        forced = tutorialUtility_->ForceItemSpawn(*generator, forcedItem);
    }
    OpenDialogue(dialogue);
    if (generator != nullptr) {
        const Task<> spawn = tutorialUtility_->GuidedSpawn(*generator, ct);
        co_await spawn;
    }
    CloseDialogue();
    forced.reset();
}

Task<> NewTildaRenovatesTutorialImplementation::TaskSequence(int32_t dialogueA, int32_t dialogueB,
                                                             std::string blockName, std::string taskId,
                                                             CancellationToken ct) {
    OpenDialogue(dialogueA);
    co_await ClickTasksButton(ct);
    // Drops the tasks button from view once it has been tapped, leaving the resource display for
    // the claim.
    Show(Flags::ResourceHUD);
    OpenDialogue(dialogueB);
    // ClickFirstClaimButton looks at the task screen once and does not retry, so this 250
    // millisecond block also puts time between the tap on the tasks button and that look.
    co_await BlockInputBriefly(blockName, ct);
    co_await ClickFirstClaimButton(ct);
    CloseDialogue();
    // The id is used only for this wait. The claim above goes to whichever card stands first, so
    // the task named here has to be the one on that card.
    const Task<> completion = tutorialUtility_->WaitForTaskCompletion(taskId, ct);
    co_await completion;
    co_await WaitForBoardView(ct);
}

Task<> NewTildaRenovatesTutorialImplementation::ClickTasksButton(CancellationToken ct) {
    auto* button = TasksButton();
    if (button == nullptr) {
        TWDebug::LogWarning("The tutorial finds no tasks button to point at.");
        // Ends only this wait: the caller goes on, and TaskSequence still opens its second
        // dialogue and looks for a claim button.
        co_return;
    }
    const Task<> click =
        tutorialUtility_->WaitForButtonClick(button->GetGameObject(), ct, &AdjustTasksButtonPointer);
    co_await click;
}

Task<> NewTildaRenovatesTutorialImplementation::ClickFirstClaimButton(CancellationToken ct) {
    // The local shared pointer keeps the task screen alive while the coroutine waits for the
    // click.
    const auto screen = TaskScreen();
    // Every link falls through to null, so one warning covers a missing screen, a missing or empty
    // content list, a first child without a TaskCard and a card without a button.
    auto* content = screen ? screen->content.Get() : nullptr;
    auto* first = content != nullptr && content->ChildCount() > 0 ? content->GetChild(0) : nullptr;
    auto* card =
        first != nullptr ? first->GetGameObject().GetComponent<VisualProgression::TaskCard>() : nullptr;
    auto* claim = card != nullptr ? card->claimButton.Get() : nullptr;
    if (claim == nullptr) {
        TWDebug::LogWarning("The tutorial finds no claim button on the first task card.");
        co_return;
    }
    const Task<> click = tutorialUtility_->WaitForButtonClick(claim->GetGameObject(), ct);
    co_await click;
}

Task<> NewTildaRenovatesTutorialImplementation::BlockInputBriefly(std::string blockName,
                                                                  CancellationToken ct) {
    // It has to be a named local: a temporary would be destroyed at the end of this line and
    // release the block before the delay began.
    const HeldBlock block(uiBlockController_->SetState(UIBlock::UIBlockState::Blocked, blockName));
    co_await Platform::Async::Delay(BlockMilliseconds, ct, Platform::Async::DelayType::DeltaTime,
                                    Platform::Async::FramePhase::Update);
}

Task<> NewTildaRenovatesTutorialImplementation::WaitForBoardView(CancellationToken ct) const {
    // The main screen is looked up on each frame: the scene may go while the tutorial waits.
    std::function<bool()> boardShown = [container = container_] {
        // The lambda carries its own copy of the weak pointer and locks it only for the length of
        // one check, so the wait neither keeps the container alive nor touches this object.
        const auto owner = container.lock();
        // With the container gone or no info manager bound, gridView ends up null and the wait is
        // over at the first check.
        const auto info = owner ? owner->TryResolve<UI::IInfoManager>() : nullptr;
        const auto* gridView = info ? info->GetGridView() : nullptr;
        // Without a board view there is nothing to come back to.
        return gridView == nullptr || gridView->ActiveInHierarchy();
    };
    co_await Platform::Async::WaitUntil(std::move(boardShown), ct, Platform::Async::FramePhase::Update);
}

void NewTildaRenovatesTutorialImplementation::OpenDialogue(int32_t number) {
    // The number is appended without padding, so 5 gives "Tutorial/Dialogue5".
    tutorialUtility_->OpenTutorialDialogueCardState("Tutorial/Dialogue" + std::to_string(number));
}

void NewTildaRenovatesTutorialImplementation::CloseDialogue() {
    tutorialUtility_->CloseTutorialDialogueCardState();
}

void NewTildaRenovatesTutorialImplementation::Show(Flags flags) {
    tutorialUtility_->SetVisibleUIElements(flags);
}

// ---- state and scene ----

Board::Item* NewTildaRenovatesTutorialImplementation::CellAt(int32_t index) const {
    // Resolved on use: the board rules are bound once the main scene is built.
    const auto container = container_.lock();
    const auto manager = container ? container->TryResolve<Board::IItemManager>() : nullptr;
    Board::Item* cell = manager ? manager->GetItemWithIndex(index) : nullptr;
    // One warning stands for a container that is gone, an item manager not yet bound and an index
    // without a cell. The result is not owned by the caller and may be null, so callers test it
    // before use.
    if (cell == nullptr) {
        TWDebug::LogWarning(fmt::format("The tutorial finds no board cell {}", index));
    }
    return cell;
}

std::shared_ptr<const Tutorials::NewTildaRenovates::IReadOnlyNewTildaRenovatesTutorialSave>
NewTildaRenovatesTutorialImplementation::SavedPart() const {
    // Null at any level, save, tutorial part or this tutorial's part, gives null. The result is
    // read-only; changes go through ModifySave with a command.
    const auto save = gameSaveController_->GetReadOnlySave();
    const auto tutorial = save ? save->TutorialSave().GetOrElse(nullptr) : nullptr;
    return tutorial ? tutorial->TutorialSaveV2().GetOrElse(nullptr) : nullptr;
}

int32_t NewTildaRenovatesTutorialImplementation::SavedStepIndex() const {
    const auto part = SavedPart();
    // A missing part means nothing has run yet, so Run begins with FirstMerge at index 0.
    return part ? part->StepIndex() : 0;
}

bool NewTildaRenovatesTutorialImplementation::IsSavedStarted() const {
    const auto part = SavedPart();
    return part && part->IsStarted();
}

UI::INavigationBarPresenter* NewTildaRenovatesTutorialImplementation::NavigationBar() const {
    const auto container = container_.lock();
    const auto bar = container ? container->TryResolve<UI::INavigationBarPresenter>() : nullptr;
    return bar.get();
}

Tasks::UI::TasksButtonPresenter* NewTildaRenovatesTutorialImplementation::TasksButton() const {
    auto* bar = NavigationBar();
    // Null when there is no bar as well as when the bar has no button; ClickTasksButton treats
    // both alike.
    return bar != nullptr ? bar->TasksButtonPresenter() : nullptr;
}

std::shared_ptr<VisualProgression::TaskPopup> NewTildaRenovatesTutorialImplementation::TaskScreen() const {
    const auto container = container_.lock();
    return container ? container->TryResolve<VisualProgression::TaskPopup>() : nullptr;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
