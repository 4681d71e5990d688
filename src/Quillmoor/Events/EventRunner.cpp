/*
 * Runs one event's effects on the game: it hooks into tasks, cards, merges and the badge when the
 * event starts or continues, and releases those hooks when it completes. Start and continue share
 * the private hook-up methods, but only a start shows the start popup, starts tasks and grants
 * rewards. A flag or subscription for each hook keeps it from being taken twice and tells
 * completion what to release. In between, HandleTaskCompletion watches for the task that meets the
 * end condition and queues the end popup. Once completed_ is set, the three event handlers return
 * at once.
 */
#include "Quillmoor/Events/EventRunner.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Backpack/IReadOnlyBackpackSave.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Events/EventTaskCardPresenterFactory.h"
#include "Quillmoor/Events/IEventBadgeController.h"
#include "Quillmoor/Events/IEventConfig.h"
#include "Quillmoor/Events/IEventItemsConfigAttribute.h"
#include "Quillmoor/Events/IEventRewardsConfigAttribute.h"
#include "Quillmoor/Events/IEventTasksConfigAttribute.h"
#include "Quillmoor/Events/IEventViewController.h"
#include "Quillmoor/GameSave/Commands/Board/RemoveAllItemsCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddCoinsCommand.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyBoardSave.h"
#include "Quillmoor/GameSave/IReadOnlyGiftBoxSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/ITaskCompletionFlowController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskData.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskCompletedSignal.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/IOverrideableTaskCardPresenterFactory.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemMergeOutputController.h"
#include "Quillmoor/Items/IItemMergeOutputStrategyOverride.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/PlayerResources/Rewards/IPlayerRewardManager.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"

namespace Tarnwick::Quillmoor::Events {

// Resolve is used for services the runner calls without a check; TryResolve results may be null
// and are tested before use. The runner keeps what is found here for its lifetime, so a scene
// object that is absent now stays absent for it.
EventRunner::Dependencies EventRunner::Dependencies::Resolve(Platform::Di::Container& container) {
    Dependencies found;
    found.taskCardPresenterFactory =
        container.Resolve<Gameplay::Tasks::UI::IOverrideableTaskCardPresenterFactory>();
    found.eventTaskCardPresenterFactory = container.Resolve<EventTaskCardPresenterFactory>();
    found.taskController = container.Resolve<Gameplay::Tasks::ITaskController>();
    found.taskManager = container.Resolve<Gameplay::Tasks::ITaskManager>();
    found.itemMergeOutputController = container.Resolve<Items::IItemMergeOutputController>();
    if (const auto token = container.TryResolve<Platform::Async::CancellationToken>()) {
        found.contextToken = *token;
    }
    found.itemSettingsAggregate = container.Resolve<Items::IItemSettingsAggregate>();
    found.itemAggregate = container.Resolve<Items::IItemAggregate>();
    found.signalBus = container.Resolve<Platform::Di::SignalBus>();
    found.taskCompletionFlowController = container.Resolve<Gameplay::Tasks::ITaskCompletionFlowController>();
    found.playerRewardManager = container.TryResolve<PlayerResources::IPlayerRewardManager>();
    found.eventBadgeController = container.Resolve<IEventBadgeController>();
    found.eventItemMergeOutputStrategy = container.Resolve<Items::IItemMergeOutputStrategyOverride>();
    found.eventViewController = container.Resolve<IEventViewController>();
    found.taskSettingsAggregate = container.Resolve<Gameplay::Tasks::ITaskSettingsAggregate>();
    found.gameSaveController = container.Resolve<GameSave::IGameSaveController>();
    found.resourceManager = container.TryResolve<PlayerResources::IResourceManager>();
    found.itemManager = container.TryResolve<Board::IItemManager>();
    found.taskPopup = container.TryResolve<VisualProgression::TaskPopup>();
    return found;
}

EventRunner::EventRunner(Dependencies dependencies, std::shared_ptr<const IEventConfig> eventConfig,
                         std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventModel)
    : dependencies_(std::move(dependencies)),
      eventConfig_(std::move(eventConfig)),
      eventModel_(std::move(eventModel)) {}

EventRunner::~EventRunner() = default;

// A repeated call before completion leaves the guarded hooks as they are, but shows the popup,
// starts the tasks and applies the rewards again. A resumed event must therefore go through
// HandleEventContinued.
void EventRunner::HandleEventStarted() {
    if (completed_) {
        return;
    }
    AttachTaskCompletionListener();
    // Registered before the start tasks are requested below, so the task manager already has this
    // controller by then.
    RegisterStartController();
    Platform::Async::Forget(dependencies_.eventViewController->ShowStartPopup(eventConfig_, eventModel_,
                                                                              dependencies_.contextToken));
    AddTaskCardOverride();
    for (const auto& tasks : eventConfig_->Tasks()) {
        for (const auto& task : tasks->StartTasks()) {
            dependencies_.taskManager->StartTask(task.Identifier);
        }
    }
    RegisterMergeOutputStrategy();
    if (dependencies_.playerRewardManager) {
        for (const auto& rewards : eventConfig_->Rewards()) {
            for (const auto& reward : rewards->StartRewards()) {
                dependencies_.playerRewardManager->ApplyReward(reward, StartRewardReason);
            }
        }
    }
    ShowBadge();
}

void EventRunner::HandleEventContinued() {
    if (completed_) {
        return;
    }
    AttachTaskCompletionListener();
    RegisterStartController();
    AddTaskCardOverride();
    RegisterMergeOutputStrategy();
    ShowBadge();
}

// Apart from the item, task and popup steps, each hook is released only if it was taken.
// Completing a runner that was neither started nor continued therefore still removes items and
// tasks, pays the refund and shows the end popup, but unregisters nothing.
void EventRunner::HandleEventCompleted() {
    if (completed_) {
        return;
    }
    // Set before the other steps, so a call that re-enters during them returns at once and cannot
    // pay the refund twice.
    completed_ = true;
    // Comes before the popup because the popup is given the amount paid.
    const int32_t refund = RemoveEventItems();
    Platform::Async::Forget(dependencies_.eventViewController->ShowEndPopup(eventConfig_, eventModel_, refund,
                                                                            dependencies_.contextToken));
    RemoveTaskCardOverride();
    RemoveEventTasks();
    if (mergeOutputStrategyRegistered_) {
        mergeOutputStrategyRegistered_ = false;
        dependencies_.itemMergeOutputController->UnregisterMergeOutputStrategy(
            dependencies_.eventItemMergeOutputStrategy);
    }
    if (badgeShown_) {
        badgeShown_ = false;
        dependencies_.eventBadgeController->HideBadge(*eventConfig_);
    }
    if (startControllerRegistered_) {
        startControllerRegistered_ = false;
        dependencies_.taskManager->Unregister(shared_from_this());
    }
    taskCompletionSubscription_.Dispose();
    // Refreshed last, once the event's tasks and card override are gone, so the list is not
    // rebuilt with them.
    if (dependencies_.taskPopup) {
        dependencies_.taskPopup->RefreshTaskList();
    }
}

// Compares the task's type with the chain identifiers, so tasks of one type match alike whatever
// their level. A row without tasks gives false.
bool EventRunner::IsTaskPartOfEvent(const Gameplay::Tasks::ITaskData& task, const IEventConfig& eventConfig) {
    return eventConfig.Tasks().Exists(
        [&task](const std::shared_ptr<const IEventTasksConfigAttribute>& tasks) {
            const auto& chains = tasks->TaskChains();
            return std::any_of(chains.begin(), chains.end(),
                               [&task](const auto& chain) { return chain.Identifier == task.Type(); });
        });
}

bool EventRunner::CanHandle(const Gameplay::Tasks::ITaskData& task) const {
    return IsTaskPartOfEvent(task, *eventConfig_);
}

bool EventRunner::CanStart(const Gameplay::Tasks::ITaskData& /*task*/) const {
    return true;
}

void EventRunner::AttachTaskCompletionListener() {
    // Dropping the old subscription first leaves one listener, so a start followed by a continue
    // does not handle a completion twice.
    taskCompletionSubscription_.Dispose();
    // A weak pointer keeps the signal bus from owning the runner, and a signal that arrives after
    // the runner is gone is ignored.
    const std::weak_ptr<EventRunner> weak = weak_from_this();
    taskCompletionSubscription_ = dependencies_.signalBus->Subscribe<Gameplay::Tasks::TaskCompletedSignal>(
        [weak](const Gameplay::Tasks::TaskCompletedSignal& signal) {
            if (const auto self = weak.lock()) {
                self->HandleTaskCompletion(signal);
            }
        });
}

void EventRunner::RegisterStartController() {
    if (startControllerRegistered_) {
        return;
    }
    startControllerRegistered_ = true;
    dependencies_.taskManager->Register(shared_from_this());
}

// The event card factory takes the cards of every listed row's tasks: it is registered with the first row
// and unregistered with the last, so one event's end leaves the others' cards in place.
void EventRunner::AddTaskCardOverride() {
    if (taskCardOverrideAdded_) {
        return;
    }
    taskCardOverrideAdded_ = true;
    const auto& factory = dependencies_.eventTaskCardPresenterFactory;
    factory->AddConfig(eventConfig_);
    // The count is taken after adding, so 1 means this is the first row. With events A and B, A
    // registers the factory and B, finding 2 rows, does not; A's end leaves 1 row and the override
    // stays, and B's end leaves none and unregisters it.
    if (factory->Configs().size() == 1) {
        const std::weak_ptr<EventTaskCardPresenterFactory> weak = factory;
        dependencies_.taskCardPresenterFactory->RegisterOverride(
            factory, [weak](const Gameplay::Tasks::TaskData& task) {
                const auto current = weak.lock();
                return current && current->IsTaskOfAnyConfig(task);
            });
    }
}

void EventRunner::RemoveTaskCardOverride() {
    if (!taskCardOverrideAdded_) {
        return;
    }
    taskCardOverrideAdded_ = false;
    const auto& factory = dependencies_.eventTaskCardPresenterFactory;
    factory->RemoveConfig(eventConfig_);
    if (factory->Configs().empty()) {
        dependencies_.taskCardPresenterFactory->UnregisterOverride(factory);
    }
}

void EventRunner::RegisterMergeOutputStrategy() {
    if (mergeOutputStrategyRegistered_) {
        return;
    }
    mergeOutputStrategyRegistered_ = true;
    dependencies_.itemMergeOutputController->RegisterMergeOutputStrategy(
        dependencies_.eventItemMergeOutputStrategy);
}

void EventRunner::ShowBadge() {
    if (badgeShown_) {
        return;
    }
    badgeShown_ = true;
    dependencies_.eventBadgeController->ShowBadge(*eventConfig_);
}

// Goes through all active tasks, not just the row's start tasks, so later tasks of the event's
// chains are removed as well. An identifier without a config is left alone.
void EventRunner::RemoveEventTasks() {
    for (const auto& identifier : dependencies_.taskController->GetActiveTasks()) {
        const auto task = dependencies_.taskSettingsAggregate->GetTaskConfig(identifier).GetOrElse(nullptr);
        if (task && IsTaskPartOfEvent(*task, *eventConfig_)) {
            dependencies_.taskManager->RemoveTask(identifier);
        }
    }
}

// Acts only when the finished task's name is an entry of the row's end condition and no further
// level follows. The event is not completed here: its hooks, items and tasks stay until
// HandleEventCompleted.
void EventRunner::HandleTaskCompletion(const Gameplay::Tasks::TaskCompletedSignal& signal) {
    const auto tasks = eventConfig_->Tasks().GetOrElse(nullptr);
    const auto endCondition = tasks ? tasks->EndCondition().GetOrElse(nullptr) : nullptr;
    if (!endCondition) {
        return;
    }
    const auto& entries = endCondition->ConditionEntries();
    if (std::find(entries.begin(), entries.end(), signal.TaskName()) == entries.end()) {
        return;
    }
    // Name and level are joined without a separator: Bake at level 3 gives Bake3.
    const std::string identifier = signal.TaskName() + std::to_string(signal.Level());
    const auto task = dependencies_.taskSettingsAggregate->GetTaskConfig(identifier).GetOrElse(nullptr);
    // A next level means the chain goes on, so the end is not reached yet. If no config is found,
    // this check does not stop the popup from being queued.
    if (task && dependencies_.taskManager->GetNextLevelTask(task)) {
        return;
    }
    const std::weak_ptr<EventRunner> weak = weak_from_this();
    // Handed over as a post-flow task instead of being shown at once. The runner is held weakly,
    // so if it is gone by then the task completes without a popup.
    dependencies_.taskCompletionFlowController->RegisterPostFlowTask([weak]() -> Platform::Async::Task<> {
        const auto self = weak.lock();
        if (!self) {
            return Platform::Async::Task<>::CompletedTask();
        }
        // The refund is 0 because this path takes no items; HandleEventCompleted does that and
        // passes the real amount.
        return self->dependencies_.eventViewController->ShowEndPopup(self->eventConfig_, self->eventModel_, 0,
                                                                     self->dependencies_.contextToken);
    });
}

// For each listed item, the copies on the boards, in the backpack and in the gift box are counted,
// priced and then removed. At a sell price of 5 with 2 on the boards, 1 in the backpack and 3 in
// the gift box, the count is 6 and the refund grows by 30.
int32_t EventRunner::RemoveEventItems() {
    int32_t refund = 0;
    const auto items = eventConfig_->Items().GetOrElse(nullptr);
    auto& saves = *dependencies_.gameSaveController;
    if (items) {
        for (const auto& removed : items->RemovedItems()) {
            const std::string& identifier = removed.Identifier();
            const auto definition =
                dependencies_.itemSettingsAggregate->GetItemSettings(identifier).GetOrElse(nullptr);
            // An item without settings has no price, so it adds nothing to the refund but is still
            // removed below.
            if (definition) {
                // Counting must come before RemoveAllItemsCommand, or the copies to be paid for
                // would already be gone.
                int64_t count = 0;
                for (const auto& item : dependencies_.itemAggregate->GetItemsOnBoards()) {
                    if (item.itemDataName.has_value() && *item.itemDataName == identifier) {
                        ++count;
                    }
                }
                const auto save = saves.GetReadOnlySave();
                if (const auto backpack = save ? save->BackpackSave().GetOrElse(nullptr) : nullptr) {
                    const auto stored = backpack->BackpackItems();
                    for (std::size_t index = 0; index < stored.Count(); ++index) {
                        const auto& record = stored.At(index);
                        if (record && record->itemDataName.has_value() &&
                            *record->itemDataName == identifier) {
                            ++count;
                        }
                    }
                }
                if (const auto gifts = save ? save->GiftBoxSave().GetOrElse(nullptr) : nullptr) {
                    const auto& ids = gifts->ItemIDs();
                    count += std::count(ids.begin(), ids.end(), identifier);
                }
                refund += static_cast<int32_t>(definition->SellPrice * count);
            }
            saves.ModifySave(GameSave::General::Commands::GiftBox::RemoveAllItemsCommand(identifier), true);
        }
    }
    // Runs even when the refund is 0, including for a row without items.
    saves.ModifySave(GameSave::General::Commands::AddCoinsCommand(refund), true);
    // Must follow the save changes, because the board records are read from the save again.
    ReloadBoardViews();
    return refund;
}

void EventRunner::ReloadBoardViews() {
    if (dependencies_.resourceManager) {
        std::vector<std::shared_ptr<Board::ItemDataVariables>> records;
        const auto save = dependencies_.gameSaveController->GetReadOnlySave();
        if (const auto board = save ? save->BoardSave().GetOrElse(nullptr) : nullptr) {
            const auto items = board->BoardItems();
            records.reserve(items.Count());
            for (std::size_t index = 0; index < items.Count(); ++index) {
                // The cells hold the live save's own records, as at the game's start.
                records.push_back(std::const_pointer_cast<Board::ItemDataVariables>(items.At(index)));
            }
        }
        dependencies_.resourceManager->LoadBoardState(records);
    }
    if (dependencies_.itemManager) {
        dependencies_.itemManager->LoadCurrentGiftVisual();
    }
}

}  // namespace Tarnwick::Quillmoor::Events
