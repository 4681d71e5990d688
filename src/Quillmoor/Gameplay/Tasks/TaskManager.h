#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/Component.h"
#include "Platform/Reactive/ReactiveCollection.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/DailyTasks/IDailyTaskController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorial.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITasksAnalyticsController.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskController.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/UI/INotificationHandler.h"

// The set-up's services are complete types here, as the container injects the scene's object wherever it
// is reached.
namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::GameSave {
class IReadOnlyTaskSave;
}
namespace Tarnwick::Quillmoor::Board {
class Item;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IResourceManager;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TaskDiscardedSignal;

// The task object of the scene: turns the task sub-save and the catalogue into the running tasks, answers
// what the rest of the game asks about them, and provides the chain lists of the settings aggregate. The
// container reaches it through the task controller it registers with, bound as ITaskManager.
class TaskManager : public Platform::Engine::Component, public ITaskManager, public ITaskSettingsAggregate {
public:
    using TaskList = ITaskSettingsAggregate::TaskList;

    static TaskManager* instance;

    // Active tasks whose blockers were not all completed at the last load; they count as in progress.
    TaskList currBlocked;
    // Templates of the older renovation pictures, each named after its chain.
    std::vector<Platform::Engine::GameObject*> VisualTemplates;
    // Uniform integer in [0, count) for the looping draws; empty: the engine's shared random generator.
    std::function<int32_t(int32_t count)> randomIndex;

    TaskManager();
    ~TaskManager() override;
    TaskManager(const TaskManager&) = delete;
    TaskManager& operator=(const TaskManager&) = delete;

    void Setup(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
               std::shared_ptr<Items::IItemDiscoveryController> itemDiscoveryController,
               std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
               std::shared_ptr<ITaskController> taskController,
               std::shared_ptr<DailyTasks::IDailyTaskAggregate> dailyTaskAggregate,
               std::shared_ptr<Quillmoor::DailyTasks::IDailyTaskController> dailyTaskController,
               std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
               std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
               std::shared_ptr<Platform::Di::SignalBus> signalBus,
               std::shared_ptr<TaskChainAggregate> taskChainAggregate,
               std::shared_ptr<TaskDataAssets> taskDataAssets,
               std::shared_ptr<TaskSettingsAggregate> taskSettingsAggregate,
               std::shared_ptr<TimeTaskAggregate> timeTaskAggregate,
               std::shared_ptr<TimeTaskController> timeTaskController,
               std::shared_ptr<Transaction::ITransactionController> transactionController,
               std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
               std::shared_ptr<ITasksAnalyticsController> tasksAnalyticsController,
               std::shared_ptr<PlayerResources::IResourceController> resourceController,
               std::shared_ptr<Quillmoor::UI::INotificationHandler> notifications = nullptr,
               std::shared_ptr<Board::IItemManager> itemManager = nullptr,
               std::shared_ptr<PlayerResources::IResourceManager> resources = nullptr,
               std::shared_ptr<PromptTutorial::ITutorial> tutorial = nullptr,
               std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager = nullptr);
    // The shipments, the daily chains and the analytics are optional until their features land, the item
    // catalogue and the resources so a context without them still starts; what needs them then answers no.
    using InjectMethod =
        Platform::Di::InjectMethod<&TaskManager::Setup, GameSave::IGameSaveController,
                                   Platform::Di::Optional<Items::IItemDiscoveryController>,
                                   Platform::Di::Optional<PlayerResources::IPlayerResourceProvider>,
                                   ITaskController, Platform::Di::Optional<DailyTasks::IDailyTaskAggregate>,
                                   Platform::Di::Optional<Quillmoor::DailyTasks::IDailyTaskController>,
                                   Platform::Di::Optional<Items::IItemSettingsAggregate>,
                                   PlayerLevel::IPlayerLevelAggregate, Platform::Di::SignalBus,
                                   Platform::Di::Optional<TaskChainAggregate>, TaskDataAssets,
                                   TaskSettingsAggregate, Platform::Di::Optional<TimeTaskAggregate>,
                                   Platform::Di::Optional<TimeTaskController>,
                                   Platform::Di::Optional<Transaction::ITransactionController>,
                                   Platform::Di::Optional<Transaction::ITransactionEventFactory>,
                                   Platform::Di::Optional<ITasksAnalyticsController>,
                                   Platform::Di::Optional<PlayerResources::IResourceController>,
                                   Platform::Di::Optional<Quillmoor::UI::INotificationHandler>,
                                   Platform::Di::Optional<Board::IItemManager>,
                                   Platform::Di::Optional<PlayerResources::IResourceManager>,
                                   Platform::Di::Optional<PromptTutorial::ITutorial>,
                                   Platform::Di::Optional<Quillmoor::UI::IInfoManager>>;

    // Rebuilds the running tasks from the save: which are blocked, and the shipment records of shipments.
    void LoadFromPrefs();

    // The definitions of the active records in save order (ids as defined or in lower case); a record the
    // catalogue does not know is left out here and named once by LoadFromPrefs.
    [[nodiscard]] TaskList ActiveTasks() const override;
    // Active story tasks: chain kind `Task` and not part of a daily chain.
    [[nodiscard]] TaskList GetActiveNormalTasks() const override;
    [[nodiscard]] TaskPtr GetFirstNormalTask() const override;
    // Active shipments that have their shipment record.
    [[nodiscard]] TaskList GetActiveTimeTaskDatas() const;
    [[nodiscard]] TaskList GetActiveDailyTaskDatas() const;
    [[nodiscard]] TaskList GetActiveNonShipmentTasks() const;
    // What the main screen's task panel may show.
    [[nodiscard]] TaskList GetInfoBarVisibleTaskData() const override { return GetActiveNonShipmentTasks(); }
    // Some story task belongs to a chain the player has not accepted.
    [[nodiscard]] bool NonstartedTasksExist() const override;
    [[nodiscard]] int32_t NormalNotStartedCount() const;
    // Some shipment's delivery has ended.
    [[nodiscard]] bool CollectableTimeTasksExist() const;
    // The first story task's chain has an older renovation picture.
    [[nodiscard]] bool IsOnVisualTask() const override;
    [[nodiscard]] Tarnwick::Common::Option<Platform::Engine::GameObject*> GetVisualTemplate(
        std::string_view chainName) const override;
    // (completed, all) over the chain's definitions.
    [[nodiscard]] std::pair<int32_t, int32_t> GetCompletedAndAll(std::string_view chainName) const override;
    // The first definition with exactly this id.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<TaskData>> FindTaskByIdentifier(
        std::string_view id) const;

    // Starting. The start follows the task's level fallbacks, then the start rules, and only then marks it
    // active in the save; a refused start is silent.
    using ITaskManager::StartTask;
    void StartTask(const TaskPtr& task);
    // The start rules, in order: a registered controller may let a completed task start again; a task in
    // progress, with open blockers or unlocked by a level the player has not reached may not start.
    [[nodiscard]] bool CanStart(const TaskData& task) const;
    // Some active or blocked task is of the same chain and level.
    [[nodiscard]] bool IsTaskInProgress(const TaskData& task) const;
    // The task to start instead at the player's level; a fallback the catalogue lacks is ignored.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<TaskData>> GetFallbackTaskIfApplicable(
        const TaskData& task) const;

    // Board matching. Nothing is cached: every check lists the board's cells again.
    // Raised for each wanted slot of a task found on the board while matching with visuals.
    Platform::Event<const TaskData&, int32_t> ActivateCheckMarksEvent;
    [[nodiscard]] Platform::Event<const TaskData&, int32_t>& CheckMarkActivated() override {
        return ActivateCheckMarksEvent;
    }
    // The cells given to the task's wanted items, in wanted order: for each, the first usable cell in board
    // order holding exactly that item and not taken by an earlier slot of the task.
    [[nodiscard]] std::vector<Board::Item*> TaskMatches(const TaskPtr& task, bool updateVisuals);
    // Whether the required item at `index` finds a cell after the earlier ones took theirs.
    [[nodiscard]] bool IsItemReadyForCompletion(
        const std::vector<std::shared_ptr<const Data::ItemData>>& requiredItems, int32_t index) const;
    [[nodiscard]] static bool CheckIfItemExistsInList(const std::vector<Board::Item*>& cells,
                                                      const Board::Item* cell);
    void ActivateItemCheckMarksOfTaskCards(const TaskData& task, int32_t wantedIndex);
    // Counts for the badges: a task ready to complete that the player can claim now.
    [[nodiscard]] bool ContributesToTotalCompletableTasks(const TaskPtr& task);
    [[nodiscard]] int32_t TotalCompleted();
    [[nodiscard]] int32_t TimeCompleted();
    [[nodiscard]] int32_t DailyCompleted();
    // Brings CompletableTasks up to date: drops what no longer completes, then adds what newly does.
    void UpdateCompletableTasks();
    // The refresh after every board change: check marks, completable tasks, badges, tutorial and task panel.
    // May throw (the board logs it).
    void CheckAllTasks() override;
    // Some active task wants an item of this one's chain at its level or above.
    [[nodiscard]] bool DoesItemHelpInTask(const Data::ItemData& target) const override;
    // A task that can use it now wants this board item (the cell shows its ready-for-task mark).
    [[nodiscard]] bool IsItemUsedInTask(const Data::ItemData& itemData) const override;

    // Completion. A completion takes the wanted items off the board (with `removeItems`), charges the cost,
    // records it, gives the item rewards and moves the chain on; the shipment collection completes a
    // shipment with its record without counting it. Refused, with a warning and nothing changed, when the
    // board lacks the items (with `removeItems`) or the player the coins of its cost. Returns the task
    // started as the chain's follow-on, or null.
    using ITaskManager::CompleteTask;
    TaskPtr CompleteTask(const TaskPtr& task, bool removeItems);
    // Why the task may not complete now; none when it may.
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetCompletionRefusal(const TaskPtr& task,
                                                                             bool removeItems);
    // Empties exactly the cells the completion check counted, then saves the board.
    void RemoveTasksWantedItems(const TaskPtr& task);
    // The next task of a looping chain after `previousTask`, by its own behaviour.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<TaskData>> GetLoopingTask(
        const TaskData& previousTask) const;
    // Starts the tasks whose last open blocker was `completedTask`, unless their chain has a task running.
    void UnblockTasks(const TaskData& completedTask);
    // Pays the task's coins, experience and resources at once, without flyers; the list is every reward of
    // the task, items included, for display.
    PlayerResources::Rewards::PlayerRewardDefinition::Rewards RewardTaskResources(const TaskData& task);
    // For the debug menu; there is nothing to skip.
    void SkipVisualProgressionTasks() override {}

    // ITaskManager
    [[nodiscard]] Platform::Event<std::string>& TaskCompleted() override { return taskCompleted_; }
    [[nodiscard]] const CompletableTaskList& CompletableTasks() const override { return completableTasks_; }
    TaskPtr CompleteTask(std::string_view taskId, bool removeItems) override;
    TaskCompletionResult CompleteAndGrant(const TaskPtr& task, bool removeItems) override;
    void StartTask(std::string_view taskId) override;
    void DeleteTask(std::string_view taskId) override;
    void DeleteAllTasks(const TaskPredicate& predicate) override;
    [[nodiscard]] bool ContainsTask(const TaskPredicate& predicate) const override;
    void DeleteTasksOfType(std::string_view chainName) override;
    [[nodiscard]] bool IsTaskChainStarted(std::string_view chainName) const override;
    bool CheckIfTaskComplete(const TaskPtr& task, bool updateVisual) override;
    [[nodiscard]] std::vector<std::string> MatchedItemIds(const TaskPtr& task) override;
    [[nodiscard]] TaskPtr GetNextLevelTask(const TaskPtr& task) const override;
    [[nodiscard]] std::vector<std::string> GetRequiredItems() const override;
    Platform::Async::Task<> RewardResources(TaskPtr task, Platform::Engine::Vector3 position) override;
    [[nodiscard]] bool AreTasksLoaded() const override { return areTasksLoaded_; }
    void RemoveTask(std::string_view taskId) override { DeleteTask(taskId); }
    [[nodiscard]] bool IsTaskVisible(std::string_view taskId) const override;
    void Register(std::shared_ptr<ITaskStartController> startController) override;
    void Unregister(const std::shared_ptr<ITaskStartController>& startController) override;

    // ITaskSettingsAggregate: the chain lists from the catalogue; attributes are the settings aggregate's.
    [[nodiscard]] TaskList GetTasksByType(std::string_view type) const override;
    // The first definition with exactly this id, or null.
    [[nodiscard]] std::shared_ptr<TaskData> GetTaskByIdentifier(std::string_view target) const override;
    [[nodiscard]] std::vector<std::string> GetTaskChainTypes() const override;
    // Always empty: the settings aggregate answers it itself.
    [[nodiscard]] std::vector<std::string> GetTaskChain(std::string_view chainId) const override;
    [[nodiscard]] bool IsLoopingTask(std::string_view taskId) const override;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<TaskData>> GetTaskConfig(
        std::string_view taskID) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

    [[nodiscard]] std::shared_ptr<const TaskAttribute> GetAttribute(std::string_view taskId,
                                                                    std::type_index type) const override;

private:
    void PostSetup();
    // Takes this object back from the task controller and the settings aggregate.
    void Withdraw();
    [[nodiscard]] std::shared_ptr<const GameSave::IReadOnlyTaskSave> TaskSave() const;
    [[nodiscard]] const TaskList& Catalogue() const;
    [[nodiscard]] bool IsDailyTask(const TaskData& task) const;
    [[nodiscard]] bool HasTimeTaskModel(const TaskData& task) const;
    [[nodiscard]] bool StartedDelivery(const TaskData& task) const;
    // The wanted item's definition, or null.
    [[nodiscard]] std::shared_ptr<const Data::ItemData> WantedDefinition(std::string_view itemId) const;
    // The first usable cell holding exactly `itemId` and not in `taken`, or null.
    [[nodiscard]] Board::Item* FindFreeCell(std::string_view itemId,
                                            const std::vector<Board::Item*>& taken) const;
    void OnTaskDiscarded(const TaskDiscardedSignal& signal);
    // The completion without its guard; the follow-on it started, or null.
    TaskPtr CompleteCheckedTask(const TaskPtr& task, bool removeItems);
    void PayCompleteCost(const TaskData& task);
    void GiveRewardItems(const TaskData& task);
    [[nodiscard]] TaskPtr ChooseFollowOn(const TaskPtr& task) const;
    void FireTaskCompleted(const TaskData& task);
    [[nodiscard]] int32_t RandomIndex(int32_t count) const;

    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Items::IItemDiscoveryController> itemDiscoveryController_;
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider_;
    std::shared_ptr<ITaskController> taskController_;
    std::shared_ptr<DailyTasks::IDailyTaskAggregate> dailyTaskAggregate_;
    std::shared_ptr<Quillmoor::DailyTasks::IDailyTaskController> dailyTaskController_;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<TaskChainAggregate> taskChainAggregate_;
    std::shared_ptr<TaskDataAssets> taskDataAssets_;
    std::shared_ptr<TaskSettingsAggregate> taskSettingsAggregate_;
    std::shared_ptr<TimeTaskAggregate> timeTaskAggregate_;
    std::shared_ptr<TimeTaskController> timeTaskController_;
    std::shared_ptr<Transaction::ITransactionController> transactionController_;
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory_;
    std::shared_ptr<ITasksAnalyticsController> tasksAnalyticsController_;
    std::shared_ptr<PlayerResources::IResourceController> resourceController_;
    // The badges counted again whenever the tasks change.
    std::shared_ptr<Quillmoor::UI::INotificationHandler> notifications_;
    // The board: its cells, the gift box and its check marks.
    std::shared_ptr<Board::IItemManager> itemManager_;
    // Takes a task's cost and pays its rewards with their flyers.
    std::shared_ptr<PlayerResources::IResourceManager> resources_;
    // Hears of claimable tasks and of completions.
    std::shared_ptr<PromptTutorial::ITutorial> tutorial_;
    // The main screen's task panel follows every check.
    std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager_;

    // The registered start vetoes in registration order; one may be there twice.
    std::vector<std::shared_ptr<ITaskStartController>> taskStartControls;
    bool areTasksLoaded_ = false;
    Platform::Event<std::string> taskCompleted_;
    Platform::Reactive::ReactiveCollection<std::shared_ptr<const ITaskData>> completableTasks_;
    Platform::Subscription discardSubscription_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
