/*
 * Runs tasks from start to completion over the game save. Starting, completing and discarding go
 * to the save as commands, and the queries read the active records back and resolve their ids to
 * definitions, so a change shows in the next query. A start follows level fallbacks, checks the
 * start rules and then saves; a completion takes items and coins, saves, starts what comes next,
 * discards the finished task and then rebuilds the blocked and the completable lists. The board
 * matching pairs each wanted item with a cell of its own and feeds both the completion check and
 * the removal of the items. Setup has to run before tasks are loaded, started or completed.
 */
#include "Quillmoor/Gameplay/Tasks/TaskManager.h"

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Common/Utility/AsciiCase.h"
#include "Common/Utility/StringExtensions.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Core/Random.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Config/LevelRestrictionConfigAttributeExtension.h"
#include "Quillmoor/DailyTasks/IDailyTaskController.h"
#include "Quillmoor/GameSave/Commands/Task/CompleteTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/DiscardTaskChainCommand.h"
#include "Quillmoor/GameSave/Commands/Task/DiscardTaskCommand.h"
#include "Quillmoor/GameSave/Commands/Task/StartTaskCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTaskSave.h"
#include "Quillmoor/GameSave/TaskSaveChain.h"
#include "Quillmoor/GameSave/TaskSaveTask.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskStartController.h"
#include "Quillmoor/Gameplay/Tasks/TaskCompletedSignal.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/Gameplay/Tasks/TaskDiscardedSignal.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskController.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/UI/INotificationHandler.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Points at the instance whose Awake ran last; null before the first one and after that instance
// is destroyed.
TaskManager* TaskManager::instance = nullptr;

namespace {

// The legacy tutorial's chain.
constexpr std::string_view TutorialChain = "TildaRenovates";

}  // namespace

TaskManager::TaskManager() = default;

// The discard handler captures this and both registrations were given this pointer, so they are
// taken back before the object goes.
TaskManager::~TaskManager() {
    Withdraw();
}

void TaskManager::Awake() {
    instance = this;
}

void TaskManager::OnDestroy() {
    Withdraw();
    // Another instance may have taken the slot in its own Awake; then the slot stays with that
    // one.
    if (instance == this) {
        instance = nullptr;
    }
}

void TaskManager::Setup(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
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
                        std::shared_ptr<Quillmoor::UI::INotificationHandler> notifications,
                        std::shared_ptr<Board::IItemManager> itemManager,
                        std::shared_ptr<PlayerResources::IResourceManager> resources,
                        std::shared_ptr<PromptTutorial::ITutorial> tutorial,
                        std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager) {
    // Setup may run again. The old registrations have to be taken back while the members still
    // point at the old controllers; after the moves below they could no longer be reached from
    // here.
    Withdraw();
    gameSaveController_ = std::move(gameSaveController);
    itemDiscoveryController_ = std::move(itemDiscoveryController);
    playerResourceProvider_ = std::move(playerResourceProvider);
    taskController_ = std::move(taskController);
    dailyTaskAggregate_ = std::move(dailyTaskAggregate);
    dailyTaskController_ = std::move(dailyTaskController);
    itemSettingsAggregate_ = std::move(itemSettingsAggregate);
    playerLevelAggregate_ = std::move(playerLevelAggregate);
    signalBus_ = std::move(signalBus);
    taskChainAggregate_ = std::move(taskChainAggregate);
    taskDataAssets_ = std::move(taskDataAssets);
    taskSettingsAggregate_ = std::move(taskSettingsAggregate);
    timeTaskAggregate_ = std::move(timeTaskAggregate);
    timeTaskController_ = std::move(timeTaskController);
    transactionController_ = std::move(transactionController);
    transactionEventFactory_ = std::move(transactionEventFactory);
    tasksAnalyticsController_ = std::move(tasksAnalyticsController);
    resourceController_ = std::move(resourceController);
    notifications_ = std::move(notifications);
    itemManager_ = std::move(itemManager);
    resources_ = std::move(resources);
    tutorial_ = std::move(tutorial);
    infoManager_ = std::move(infoManager);
    // Comes last because it subscribes and registers through the members assigned above.
    PostSetup();
}

void TaskManager::PostSetup() {
    // The daily chains declare it; until they are there nothing discards a task.
    if (signalBus_ && signalBus_->IsSignalDeclared<TaskDiscardedSignal>()) {
        // The handler holds this, so the subscription is kept in a member and disposed by
        // Withdraw.
        discardSubscription_ = signalBus_->Subscribe<TaskDiscardedSignal>(
            [this](const TaskDiscardedSignal& signal) { OnTaskDiscarded(signal); });
    }
    if (taskController_) {
        taskController_->RegisterInstance(this);
    }
    if (taskSettingsAggregate_) {
        taskSettingsAggregate_->RegisterInstance(this);
    }
}

// Undoes PostSetup. Before the first Setup both controllers are null, so nothing but the
// subscription member is touched.
void TaskManager::Withdraw() {
    discardSubscription_.Dispose();
    if (taskController_) {
        taskController_->RegisterInstance(nullptr);
    }
    if (taskSettingsAggregate_) {
        taskSettingsAggregate_->RegisterInstance(nullptr);
    }
}

// Removes the save's record only; currBlocked keeps its entries until the next LoadFromPrefs.
void TaskManager::OnTaskDiscarded(const TaskDiscardedSignal& signal) {
    gameSaveController_->ModifySave(GameSave::General::Commands::Task::DiscardTaskCommand(signal.id()), true);
}

// Null when the controller, the save or the save's task part is missing. Callers read that as "no
// chain is accepted".
std::shared_ptr<const GameSave::IReadOnlyTaskSave> TaskManager::TaskSave() const {
    if (!gameSaveController_) {
        return nullptr;
    }
    const auto save = gameSaveController_->GetReadOnlySave();
    return save ? save->TaskSave().GetOrElse(nullptr) : nullptr;
}

// Returns a reference, so the case without assets needs a list that outlives the call; the static
// empty one serves for that.
const TaskManager::TaskList& TaskManager::Catalogue() const {
    static const TaskList none;
    return taskDataAssets_ ? taskDataAssets_->Assets : none;
}

bool TaskManager::IsDailyTask(const TaskData& task) const {
    return dailyTaskAggregate_ && dailyTaskAggregate_->HasDailyTaskSetting(task.GetId());
}

bool TaskManager::HasTimeTaskModel(const TaskData& task) const {
    return timeTaskAggregate_ && timeTaskAggregate_->HasTimeTaskModel(task.GetId());
}

bool TaskManager::StartedDelivery(const TaskData& task) const {
    return timeTaskAggregate_ && timeTaskAggregate_->StartedDelivery(task.GetId());
}

// Rebuilds currBlocked from the active records in the save, and offers shipments to the time
// controller on the way. Runs again after each completion, because finishing a task can meet the
// blockers of others. Needs the task, settings and save controllers from Setup.
void TaskManager::LoadFromPrefs() {
    const auto records = taskController_->GetActiveSaveTasks();
    // Emptied first, so a task whose blockers have been completed since the last load drops out
    // and none is listed twice.
    currBlocked = {};
    for (const auto& record : records) {
        const std::string& id = record->TaskID();
        const auto found = FindTaskByIdentifier(id);
        if (!found.HasValue()) {
            const std::string message = "Active task with id \"" + id + "\" not found!";
            // A record the configuration dropped is expected after an update; one whose id only differs
            // in letter case from a definition is a fault of the save.
            if (taskSettingsAggregate_->GetTaskConfig(id).HasValue()) {
                TWDebug::LogError(message);
            } else {
                TWDebug::LogWarning(message);
            }
            continue;
        }
        const std::shared_ptr<TaskData> task = found.GetOrElse(nullptr);
        // Daily tasks never enter currBlocked, whatever their blockers.
        if (IsDailyTask(*task)) {
            continue;
        }
        // Asked before the blocker check, so a blocked shipment is offered to the time controller
        // too.
        if (task->ChainType == TaskChainType::Shipment && timeTaskController_) {
            timeTaskController_->TryToStartShipmentTask(id);
        }
        if (!taskController_->AreBlockersCompleted(id)) {
            currBlocked.push_back(task);
        }
    }
    gameSaveController_->Save(false);
    // Set only once the blocked list is complete and the save has been asked for.
    areTasksLoaded_ = true;
}

// The base of the active-task queries: the save's records in save order, resolved through the
// settings aggregate. A record without a definition is left out silently, and before Setup the
// list is empty. It is built anew on each call, so a caller that needs one consistent view should
// keep the result.
TaskManager::TaskList TaskManager::ActiveTasks() const {
    TaskList active;
    if (!taskController_ || !taskSettingsAggregate_) {
        return active;
    }
    for (const auto& record : taskController_->GetActiveSaveTasks()) {
        if (auto task = taskSettingsAggregate_->GetTaskConfig(record->TaskID()).GetOrElse(nullptr)) {
            active.push_back(std::move(task));
        }
    }
    return active;
}

bool TaskManager::IsTaskVisible(std::string_view taskId) const {
    const TaskList active = ActiveTasks();
    return std::any_of(active.begin(), active.end(),
                       [taskId](const auto& task) { return task->GetId() == taskId; });
}

TaskManager::TaskList TaskManager::GetActiveNormalTasks() const {
    TaskList normal;
    for (auto& task : ActiveTasks()) {
        if (task->ChainType == TaskChainType::Task && !IsDailyTask(*task)) {
            // The list walked here is a temporary that nobody else reads, so its pointers can be
            // moved out. The filters below do the same.
            normal.push_back(std::move(task));
        }
    }
    return normal;
}

// First in save order; null when no normal task is active.
std::shared_ptr<TaskData> TaskManager::GetFirstNormalTask() const {
    const TaskList normal = GetActiveNormalTasks();
    return normal.empty() ? nullptr : normal.front();
}

// A shipment counts here only while it has a time-task model; one without a model is skipped.
TaskManager::TaskList TaskManager::GetActiveTimeTaskDatas() const {
    TaskList shipments;
    for (auto& task : ActiveTasks()) {
        if (task->ChainType == TaskChainType::Shipment && HasTimeTaskModel(*task)) {
            shipments.push_back(std::move(task));
        }
    }
    return shipments;
}

TaskManager::TaskList TaskManager::GetActiveDailyTaskDatas() const {
    TaskList daily;
    for (auto& task : ActiveTasks()) {
        if (IsDailyTask(*task)) {
            daily.push_back(std::move(task));
        }
    }
    return daily;
}

// Filters by chain type alone, so daily and blocked tasks stay in the list.
TaskManager::TaskList TaskManager::GetActiveNonShipmentTasks() const {
    TaskList tasks;
    for (auto& task : ActiveTasks()) {
        if (task->ChainType != TaskChainType::Shipment) {
            tasks.push_back(std::move(task));
        }
    }
    return tasks;
}

bool TaskManager::NonstartedTasksExist() const {
    return NormalNotStartedCount() > 0;
}

// Counts tasks, not chains: two active normal tasks of one chain that is not accepted yet give 2.
int32_t TaskManager::NormalNotStartedCount() const {
    const TaskList normal = GetActiveNormalTasks();
    return static_cast<int32_t>(std::count_if(normal.begin(), normal.end(), [this](const auto& task) {
        return !IsTaskChainStarted(task->Type());
    }));
}

bool TaskManager::CollectableTimeTasksExist() const {
    const TaskList shipments = GetActiveTimeTaskDatas();
    // The aggregate needs no null check here: a task gets into the list only if HasTimeTaskModel
    // is true, which requires the aggregate.
    return std::any_of(shipments.begin(), shipments.end(),
                       [this](const auto& task) { return timeTaskAggregate_->EndedDelivery(task->GetId()); });
}

// Looks at the first normal task only; a later one with a picture template does not count.
bool TaskManager::IsOnVisualTask() const {
    const auto first = GetFirstNormalTask();
    return first != nullptr && GetVisualTemplate(first->Type()).HasValue();
}

Tarnwick::Common::Option<Platform::Engine::GameObject*> TaskManager::GetVisualTemplate(
    std::string_view chainName) const {
    for (auto* candidate : VisualTemplates) {
        // A null entry ends the search with an error, so templates behind it are not looked at.
        if (candidate == nullptr) {
            TWDebug::LogError("A renovation picture template of the task object is missing");
            return {};
        }
        if (candidate->Name() == chainName) {
            return candidate;
        }
    }
    return {};
}

// The acceptance test used across this class. The letter case of the chain name is ignored, the
// first record with that name decides, and a chain the save does not know counts as not accepted.
bool TaskManager::IsTaskChainStarted(std::string_view chainName) const {
    const auto save = TaskSave();
    if (!save) {
        return false;
    }
    for (const auto& chain : save->TaskChains()) {
        if (Tarnwick::Utility::EqualsIgnoreCase(chain.TaskChainID(), chainName)) {
            return chain.IsAccepted();
        }
    }
    return false;
}

// Counts the catalogue's definitions of the chain, active or not: five levels of which two are
// completed give {2, 5}, an unknown chain gives {0, 0}.
std::pair<int32_t, int32_t> TaskManager::GetCompletedAndAll(std::string_view chainName) const {
    int32_t completed = 0;
    int32_t all = 0;
    for (const auto& task : Catalogue()) {
        if (task->Type() != chainName) {
            continue;
        }
        ++all;
        if (taskController_->IsTaskCompleted(task->GetId())) {
            ++completed;
        }
    }
    return {completed, all};
}

// Compares ids exactly, letter case included, and returns the first match, so of two definitions
// with one id the later is never found here.
Tarnwick::Common::Option<std::shared_ptr<TaskData>> TaskManager::FindTaskByIdentifier(
    std::string_view id) const {
    for (const auto& task : Catalogue()) {
        if (task->GetId() == id) {
            return task;
        }
    }
    return {};
}

// Starting

void TaskManager::StartTask(std::string_view taskId) {
    const auto task = FindTaskByIdentifier(taskId).GetOrElse(nullptr);
    if (!task) {
        TWDebug::LogError("Cannot start task \"" + std::string(taskId) + "\" as settings were not found");
        return;
    }
    StartTask(task);
}

// Starts the requested task or the one its level fallbacks lead to. A start the rules refuse
// returns without a message, so a caller that has to know asks IsTaskVisible afterwards, as
// CompleteCheckedTask does.
void TaskManager::StartTask(const TaskPtr& requested) {
    if (!requested) {
        return;
    }
    TaskPtr task = requested;
    std::set<std::string, std::less<>> visited;
    // Each pass follows one fallback; the set ends a cycle. With A falling back to B and B to A,
    // the passes insert A and B, the third insert of A fails, and A goes on to the start rules.
    while (visited.insert(task->GetId()).second) {
        const TaskPtr fallback = GetFallbackTaskIfApplicable(*task).GetOrElse(nullptr);
        if (!fallback) {
            break;
        }
        // An accepted chain stays accepted for the player who is sent on to another chain's task.
        bool accepted = false;
        if (const auto save = TaskSave()) {
            for (const auto& chain : save->TaskChains()) {
                accepted = accepted || (chain.TaskChainID() == task->Type() && chain.IsAccepted());
            }
        }
        // Has to happen before task moves on to the fallback, while the chain just looked up is
        // still the one being left.
        if (accepted) {
            taskController_->AcceptTaskChain(fallback->Type());
        }
        task = fallback;
    }
    if (!CanStart(*task)) {
        return;
    }
    // Marks what the task wants as discovered. This comes after CanStart, so a refused task
    // reveals nothing; a wanted id without an item definition is skipped.
    for (const std::string& wanted : task->WantedItems()) {
        if (const auto item = WantedDefinition(wanted); item && itemDiscoveryController_) {
            itemDiscoveryController_->SetItemDiscovered(*item);
        }
    }
    const std::string id = task->GetId();
    // The task becomes active here; the time controller, the analytics and the notifications below
    // are told only afterwards.
    gameSaveController_->ModifySave(GameSave::General::Commands::Task::StartTaskCommand(id), true);
    if (timeTaskController_) {
        timeTaskController_->TryToStartShipmentTask(id);
    }
    if (tasksAnalyticsController_) {
        tasksAnalyticsController_->SendTaskStarted(*task);
    }
    if (notifications_) {
        notifications_->UpdateNotifications();
    }
}

// The start rules in order: completed before, already in progress, open blockers, player level. A
// start controller can lift only the first of these.
bool TaskManager::CanStart(const TaskData& task) const {
    bool allowedByControllers = false;
    // Every controller is asked, even after one has allowed the start.
    const auto controllers = taskStartControls;
    // The loop walks a copy, so a controller may register or unregister from within its answer
    // without upsetting the iteration.
    for (const auto& controller : controllers) {
        if (controller->CanHandle(task) && controller->CanStart(task)) {
            allowedByControllers = true;
        }
    }
    const std::string& id = task.GetId();
    // A completed task starts again only if a controller allows it, it loops, or its chain type is
    // Daily.
    if (!allowedByControllers && taskController_->IsTaskCompleted(id) && !IsLoopingTask(id) &&
        task.ChainType != TaskChainType::Daily) {
        return false;
    }
    // Refuses a second start of a running or blocked task. CompleteCheckedTask leans on this when
    // an unlocked id is the follow-on it has just started.
    if (IsTaskInProgress(task) || !taskController_->AreBlockersCompleted(id)) {
        return false;
    }
    const auto unlockLevel = taskController_->GetLevelUpTaskUnlockLevel(id);
    // The level is a lower bound: with unlock level 12, a player at 11 is refused and one at 12
    // may start. Without an unlock level the player's level is not asked.
    return !(unlockLevel.HasValue() && playerLevelAggregate_->PlayerLevel() < unlockLevel.GetOrElse(0));
}

// Looks at the save's active tasks and at currBlocked, so a task counts as in progress while it
// waits for its blockers.
bool TaskManager::IsTaskInProgress(const TaskData& task) const {
    const auto same = [&task](const TaskPtr& other) { return other->Equal(task); };
    const TaskList active = ActiveTasks();
    return std::any_of(active.begin(), active.end(), same) ||
           std::any_of(currBlocked.begin(), currBlocked.end(), same);
}

// Resolves a single step; StartTask repeats it to follow a chain of fallbacks. None means that the
// given task itself is the one to start: it has no restriction, no fallback applies at this player
// level, or the fallback has no definition.
Tarnwick::Common::Option<std::shared_ptr<TaskData>> TaskManager::GetFallbackTaskIfApplicable(
    const TaskData& task) const {
    const auto restriction = task.GetLevelRestrictionConfigAttribute().GetOrElse(nullptr);
    if (!restriction) {
        return {};
    }
    const auto fallbackId = Config::LevelRestrictionConfigAttributeExtension::GetFallbackIfApplicable(
                                *restriction, playerLevelAggregate_->PlayerLevel())
                                .GetOrElse({});
    if (fallbackId.empty()) {
        return {};
    }
    auto fallback = FindTaskByIdentifier(fallbackId);
    if (!fallback.HasValue()) {
        TWDebug::LogWarning("The level fallback \"" + fallbackId + "\" of task \"" + task.GetId() +
                            "\" has no definition; the task itself starts");
    }
    return fallback;
}

// Duplicates are not filtered: a controller registered twice is asked twice and has to be
// unregistered twice.
void TaskManager::Register(std::shared_ptr<ITaskStartController> startController) {
    taskStartControls.push_back(std::move(startController));
}

void TaskManager::Unregister(const std::shared_ptr<ITaskStartController>& startController) {
    // Removes one entry at most; a controller that was never registered changes nothing.
    const auto found = std::find(taskStartControls.begin(), taskStartControls.end(), startController);
    if (found != taskStartControls.end()) {
        taskStartControls.erase(found);
    }
}

// Board matching

std::shared_ptr<const Data::ItemData> TaskManager::WantedDefinition(std::string_view itemId) const {
    // Null for an unknown id or without the item settings. GiveRewardItems uses it as well, to
    // check reward ids.
    return itemSettingsAggregate_ ? itemSettingsAggregate_->GetItemSettings(itemId).GetOrElse(nullptr)
                                  : nullptr;
}

// Returns the first cell, in the board's order, that holds the item, is not in taken and is not
// blocked for use. The taken list is what makes two wanted copies need two cells. The pointer
// belongs to the board.
Board::Item* TaskManager::FindFreeCell(std::string_view itemId,
                                       const std::vector<Board::Item*>& taken) const {
    if (!itemManager_) {
        return nullptr;
    }
    for (auto* cell : itemManager_->GetItems()) {
        const auto& data = cell->ItemData();
        if (data && data->GetId() == itemId && !CheckIfItemExistsInList(taken, cell) &&
            !data->UsabilityBlocked()) {
            return cell;
        }
    }
    return nullptr;
}

bool TaskManager::CheckIfItemExistsInList(const std::vector<Board::Item*>& cells, const Board::Item* cell) {
    // Compares the cells themselves, not their items: two cells with the same item are different
    // entries.
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Lists the ids on the matched cells without setting check marks; wanted items that found no cell
// do not appear.
std::vector<std::string> TaskManager::MatchedItemIds(const TaskPtr& task) {
    std::vector<std::string> ids;
    for (const auto* item : TaskMatches(task, false)) {
        if (item != nullptr && item->ItemData()) {
            ids.push_back(item->ItemData()->ID());
        }
    }
    return ids;
}

// Goes through the wanted items in order and gives each the first free cell. Wanting [a, a, b]
// with one a and one b on the board, entry 0 takes a, entry 1 finds nothing and entry 2 takes b,
// so two cells come back for three wanted items. Callers compare the two sizes to see whether the
// task is covered.
std::vector<Board::Item*> TaskManager::TaskMatches(const TaskPtr& task, bool updateVisuals) {
    std::vector<Board::Item*> taken;
    if (!task) {
        return taken;
    }
    const auto& wanted = task->WantedItems();
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        const auto definition = WantedDefinition(wanted[index]);
        // An id without a definition gets no cell, so the result stays shorter than the wanted
        // list and the task cannot count as complete.
        if (!definition) {
            continue;
        }
        if (auto* cell = FindFreeCell(definition->GetId(), taken)) {
            taken.push_back(cell);
            if (updateVisuals) {
                // Passes the position in the wanted list, not in taken; the two differ after a
                // miss. In the example above b is the second cell taken but its mark goes to index
                // 2.
                ActivateItemCheckMarksOfTaskCards(*task, static_cast<int32_t>(index));
            }
        }
    }
    return taken;
}

// Tells whether one requirement has a cell once the earlier ones have taken theirs. It assigns
// cells in the same order as TaskMatches: for [a, a] with a single a on the board, index 0 is
// ready and index 1 is not.
bool TaskManager::IsItemReadyForCompletion(
    const std::vector<std::shared_ptr<const Data::ItemData>>& requiredItems, int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= requiredItems.size()) {
        return false;
    }
    std::vector<Board::Item*> taken;
    for (int32_t k = 0; k <= index; ++k) {
        const auto& required = requiredItems[static_cast<std::size_t>(k)];
        auto* cell = required ? FindFreeCell(required->GetId(), taken) : nullptr;
        // A null requirement at this index gives false; an earlier one that is null or has no cell
        // takes nothing and the walk goes on.
        if (k == index) {
            return cell != nullptr;
        }
        if (cell != nullptr) {
            taken.push_back(cell);
        }
    }
    return false;
}

void TaskManager::ActivateItemCheckMarksOfTaskCards(const TaskData& task, int32_t wantedIndex) {
    if (ActivateCheckMarksEvent.Count() > 0) {
        ActivateCheckMarksEvent.Invoke(task, wantedIndex);
    }
}

// Tells whether coins and board both cover the task. It also writes itemsGot on the shared task,
// and with updateVisual it raises the check-mark event for each match, so it is more than a query.
bool TaskManager::CheckIfTaskComplete(const TaskPtr& task, bool updateVisual) {
    if (!task) {
        TWDebug::LogException(std::invalid_argument("Value cannot be null. (Parameter 'data')"));
        return false;
    }
    // An ordinary task needs its chain accepted; shipments, tasks with a time-task model and daily
    // tasks do not. Leaving here keeps the previous itemsGot.
    if (!IsTaskChainStarted(task->Type()) && task->ChainType != TaskChainType::Shipment &&
        !HasTimeTaskModel(*task) && !IsDailyTask(*task)) {
        return false;
    }
    // A cost below 1 is free. With a cost and no resource provider the coins count as missing.
    const bool coins = task->CompleteCost < 1 ||
                       (playerResourceProvider_ && playerResourceProvider_->GetCoins() >= task->CompleteCost);
    const auto matched = TaskMatches(task, updateVisual);
    // Stored even when the coins fall short, so the count reflects the board alone.
    // GetCompletionRefusal reads it for its message.
    task->itemsGot = static_cast<int32_t>(matched.size());
    // A task that wants nothing matches with 0 == 0, and then the coins alone decide.
    return coins && matched.size() == task->WantedItems().size();
}

// Any standard exception on the way is logged and answered with false, so a failed lookup reads as
// "not used".
bool TaskManager::IsItemUsedInTask(const Data::ItemData& itemData) const {
    try {
        if (itemData.UsabilityBlocked()) {
            return false;
        }
        for (const auto& task : ActiveTasks()) {
            for (const std::string& wanted : task->WantedItems()) {
                if (!itemData.Equal(WantedDefinition(wanted).get())) {
                    continue;
                }
                // The item counts for an accepted chain, or for a shipment with a time-task model
                // whose delivery has not begun. Once the delivery has begun, a shipment of a chain
                // that is not accepted no longer claims its items.
                if (IsTaskChainStarted(task->Type()) ||
                    (task->ChainType == TaskChainType::Shipment && HasTimeTaskModel(*task) &&
                     !StartedDelivery(*task))) {
                    return true;
                }
            }
        }
    } catch (const std::exception& exception) {
        TWDebug::LogException(exception);
    }
    return false;
}

bool TaskManager::DoesItemHelpInTask(const Data::ItemData& target) const {
    for (const auto& task : ActiveTasks()) {
        for (const std::string& wanted : task->WantedItems()) {
            // A wanted id the item catalogue lacks helps nobody.
            const auto definition = WantedDefinition(wanted);
            // Same type and not above the wanted level: if level 5 is wanted, items of level 3 and
            // 5 help and one of level 6 does not. Unlike IsItemUsedInTask, this does not ask
            // whether the chain is accepted.
            if (definition && definition->Type() == target.Type() && definition->Level() >= target.Level()) {
                return true;
            }
        }
    }
    return false;
}

// Repeats an id as often as the active tasks want it, and keeps ids without an item definition.
std::vector<std::string> TaskManager::GetRequiredItems() const {
    std::vector<std::string> ids;
    for (const auto& task : ActiveTasks()) {
        ids.insert(ids.end(), task->WantedItems().begin(), task->WantedItems().end());
    }
    return ids;
}

// Decides what both TotalCompleted and UpdateCompletableTasks count. The task must not be null. As
// the completion check runs with visuals on, asking sets check marks too.
bool TaskManager::ContributesToTotalCompletableTasks(const TaskPtr& task) {
    // Daily tasks are left to DailyCompleted.
    if (IsDailyTask(*task)) {
        return false;
    }
    // A shipment with a model needs no accepted chain but stops counting once its delivery has
    // begun; one without a model falls through to the ordinary rule.
    if (task->ChainType == TaskChainType::Shipment && HasTimeTaskModel(*task)) {
        return !StartedDelivery(*task) && CheckIfTaskComplete(task, true);
    }
    return IsTaskChainStarted(task->Type()) && CheckIfTaskComplete(task, true);
}

int32_t TaskManager::TotalCompleted() {
    int32_t count = 0;
    for (const auto& task : ActiveTasks()) {
        count += ContributesToTotalCompletableTasks(task) ? 1 : 0;
    }
    return count;
}

int32_t TaskManager::TimeCompleted() {
    int32_t count = 0;
    for (const auto& task : GetActiveTimeTaskDatas()) {
        // The conditional operator binds more loosely than &&, so the whole condition picks 1 or
        // 0. For a delivery already begun the completion check is skipped, and with it the check
        // marks.
        count += !StartedDelivery(*task) && CheckIfTaskComplete(task, true) ? 1 : 0;
    }
    return count;
}

int32_t TaskManager::DailyCompleted() {
    if (!dailyTaskController_ || !dailyTaskController_->IsAnyDailyTaskActive() || !dailyTaskAggregate_) {
        return 0;
    }
    const auto current = dailyTaskAggregate_->GetActiveModelsActiveTaskData().GetOrElse(nullptr);
    // Passes false, so this count sets no check marks, though it still updates itemsGot. The
    // result is 0 or 1, as a single current task is looked at.
    return current && CheckIfTaskComplete(current, false) ? 1 : 0;
}

// Brings completableTasks_ up to date in place instead of refilling it, so entries that stay keep
// their relative order. With [a, b, c] listed and d, c, a completable, b is removed and d is added
// at the end: [a, c, d].
void TaskManager::UpdateCompletableTasks() {
    TaskList completable;
    for (auto& task : ActiveTasks()) {
        if (ContributesToTotalCompletableTasks(task)) {
            completable.push_back(std::move(task));
        }
    }
    const auto isCompletable = [&completable](const std::string& id) {
        return std::any_of(completable.begin(), completable.end(),
                           [&id](const TaskPtr& task) { return task->GetId() == id; });
    };
    // The index moves on only past an entry that stays; after RemoveAt the next entry sits at the
    // same index and would otherwise be skipped.
    for (int index = 0; index < completableTasks_.Count();) {
        if (isCompletable(completableTasks_.Items()[static_cast<std::size_t>(index)]->ID())) {
            ++index;
        } else {
            completableTasks_.RemoveAt(index);
        }
    }
    for (const auto& task : completable) {
        const auto& listed = completableTasks_.Items();
        const std::string& id = task->GetId();
        // Adds only what is not listed yet, so repeated calls on an unchanged board alter nothing.
        if (std::none_of(listed.begin(), listed.end(),
                         [&id](const auto& entry) { return entry->ID() == id; })) {
            completableTasks_.Add(task);
        }
    }
}

// Refreshes what depends on the board and the active tasks: check marks, completable list,
// notifications, tutorial and info. CompleteCheckedTask calls it once the save has settled.
void TaskManager::CheckAllTasks() {
    if (itemManager_) {
        // Must come before the update below, whose matching sets the marks anew; clearing
        // afterwards would wipe them.
        itemManager_->ClearCheckMarks();
    }
    UpdateCompletableTasks();
    if (notifications_) {
        notifications_->UpdateNotifications();
    }
    // Without definitions no task can be completable, so the tutorial and the info view are left
    // alone.
    if (Catalogue().empty()) {
        return;
    }
    if (TotalCompleted() > 0) {
        if (tutorial_) {
            tutorial_->ItemsForTaskGot();
        }
    }
    if (infoManager_) {
        infoManager_->UpdateInfoTask(false);
    }
}

// Completion

Tarnwick::Common::Option<std::string> TaskManager::GetCompletionRefusal(const TaskPtr& task,
                                                                        bool removeItems) {
    // The returned text is the reason, used for the log and for TaskCompletionResult; none lets
    // the completion go ahead.
    if (!task) {
        return std::string("there is no such task");
    }
    // The cost is checked whether or not items are to be removed. The coins come before the board,
    // so a task short of both is refused for its coins.
    if (task->CompleteCost >= 1) {
        const int32_t coins = playerResourceProvider_ ? playerResourceProvider_->GetCoins() : 0;
        if (coins < task->CompleteCost) {
            return "it costs " + std::to_string(task->CompleteCost) + " coins and the player holds " +
                   std::to_string(coins);
        }
        // The coins are there, but PayCompleteCost takes them through resources_, so completing
        // without it would make the task free.
        if (!resources_) {
            return std::string("nothing can take its cost");
        }
    }
    // With removeItems false neither the board nor the acceptance of the chain is checked; the
    // caller then vouches for both.
    if (removeItems && !CheckIfTaskComplete(task, false)) {
        // The same condition as in CheckIfTaskComplete, repeated to tell which of its tests
        // failed. The two have to change together, or the message names the wrong cause.
        if (!IsTaskChainStarted(task->Type()) && task->ChainType != TaskChainType::Shipment &&
            !HasTimeTaskModel(*task) && !IsDailyTask(*task)) {
            return "its chain \"" + task->Type() + "\" is not accepted";
        }
        // The coins were sufficient above and the chain test passed, so the board must be short;
        // itemsGot was just written by CheckIfTaskComplete.
        return "the board holds " + std::to_string(task->itemsGot) + " of its " +
               std::to_string(task->WantedItems().size()) + " wanted items";
    }
    return {};
}

// The result is the follow-on task that is now running. Null can mean an unknown id, a refusal, or
// a completion that nothing follows.
ITaskManager::TaskPtr TaskManager::CompleteTask(std::string_view taskId, bool removeItems) {
    const TaskPtr task = GetTaskByIdentifier(taskId);
    if (!task) {
        TWDebug::LogWarning("Cannot complete task \"" + std::string(taskId) + "\": it has no definition");
        return nullptr;
    }
    return CompleteTask(task, removeItems);
}

// Pays no resource rewards; CompleteAndGrant does that and also tells a refusal from a completion
// without a follow-on.
ITaskManager::TaskPtr TaskManager::CompleteTask(const TaskPtr& task, bool removeItems) {
    if (const auto refusal = GetCompletionRefusal(task, removeItems); refusal.HasValue()) {
        TWDebug::LogWarning("Task \"" + (task ? task->GetId() : std::string()) +
                            "\" not completed: " + refusal.GetOrElse({}));
        return nullptr;
    }
    return CompleteCheckedTask(task, removeItems);
}

TaskCompletionResult TaskManager::CompleteAndGrant(const TaskPtr& task, bool removeItems) {
    TaskCompletionResult result;
    if (const auto refusal = GetCompletionRefusal(task, removeItems); refusal.HasValue()) {
        result.Refusal = refusal.GetOrElse({});
        TWDebug::LogWarning("Task \"" + (task ? task->GetId() : std::string()) +
                            "\" not completed: " + result.Refusal);
        return result;
    }
    // Nothing is shown before the completion and its payment are both in the save, so a quit at any point
    // of a presentation neither loses nor repeats them.
    const TaskPtr followOn = CompleteCheckedTask(task, removeItems);
    result.Completed = true;
    if (followOn) {
        result.FollowOn = followOn;
    }
    // The resources are already paid when this returns; the list in the result tells the caller
    // what was granted.
    result.Rewards = RewardTaskResources(*task);
    return result;
}

// Carries out a completion that GetCompletionRefusal has let through; it does not check again. The
// order matters: the finished task stays active until the follow-on and the unblocked tasks have
// been handled, and is discarded only then.
ITaskManager::TaskPtr TaskManager::CompleteCheckedTask(const TaskPtr& task, bool removeItems) {
    const std::string id = task->GetId();
    // Both answers are taken before anything changes, because the daily part moves on and the
    // time-task model is deleted further down.
    const bool shipmentWithRecord = task->ChainType == TaskChainType::Shipment && HasTimeTaskModel(*task);
    const bool daily = IsDailyTask(*task);
    if (removeItems) {
        RemoveTasksWantedItems(task);
    }
    if (task->CompleteCost > 0) {
        PayCompleteCost(*task);
    }
    if (daily && dailyTaskController_) {
        dailyTaskController_->CompleteCurrentDailyTaskPart();
    }
    TaskPtr followOn;
    // A shipment with a time-task model is not recorded as completed here and gives no reward
    // items, follow-on or unlocks; it is only discarded below.
    if (!shipmentWithRecord) {
        // Has to precede UnblockTasks, which asks the task controller whether each blocker, this
        // task included, is completed.
        gameSaveController_->ModifySave(GameSave::General::Commands::Task::CompleteTaskCommand(id), true);
        // Listeners run while the task is still active and before its follow-on has started.
        taskCompleted_.Invoke(id);
        GiveRewardItems(*task);
        // Chosen before DeleteTask, since ChooseFollowOn counts the finished task among the active
        // ones of its chain.
        followOn = ChooseFollowOn(task);
        if (followOn) {
            StartTask(followOn);
        }
        for (const std::string& unlocked : task->Unlocks()) {
            StartTask(std::string_view(unlocked));
        }
        UnblockTasks(*task);
    }
    // The tutorial saves its next step only now, with the completion in the save: a quit earlier in the
    // claim leaves both as they were.
    if (tutorial_) {
        tutorial_->TaskCompleted();
    }
    // Comes before LoadFromPrefs, so the rebuilt blocked list is drawn from records without the
    // finished task.
    DeleteTask(id);
    LoadFromPrefs();
    if (resources_) {
        resources_->UpdateAllItems(false);
    }
    // Runs after the items are gone and the new tasks are active, so the completable list and the
    // marks take both into account.
    CheckAllTasks();
    if (tasksAnalyticsController_) {
        tasksAnalyticsController_->SendTaskCompleted(*task);
    }
    // The signal goes out near the end, when the save and the lists already show the completion to
    // whoever handles it.
    FireTaskCompleted(*task);
    // A follow-on the start rules refused is not running, so it is not handed back.
    return followOn && IsTaskVisible(followOn->GetId()) ? followOn : nullptr;
}

void TaskManager::PayCompleteCost(const TaskData& task) {
    // The cost goes in as a negative amount. The transaction below is confirmed only after the
    // money was taken, so a failed payment is not booked as one.
    if (!resources_ || !resources_->AddMoney(-task.CompleteCost)) {
        TWDebug::LogError("The cost of task \"" + task.GetId() + "\" was not paid");
        return;
    }
    if (transactionController_ && transactionEventFactory_) {
        transactionController_->ConfirmTransaction(
            transactionEventFactory_->CreateCompleteTaskTransaction(task));
    }
}

// Puts the item rewards among the board's gifts; the resource rewards are paid separately by
// RewardTaskResources. One reward that cannot be given does not stop the others.
void TaskManager::GiveRewardItems(const TaskData& task) {
    auto* board = itemManager_.get();
    bool given = false;
    for (const std::string& itemId : task.Rewards()) {
        if (!WantedDefinition(itemId)) {
            TWDebug::LogWarning("The reward \"" + itemId + "\" of task \"" + task.GetId() +
                                "\" names no item; it is not given");
            continue;
        }
        if (board == nullptr) {
            TWDebug::LogError("No board takes the reward \"" + itemId + "\" of task \"" + task.GetId() +
                              "\"");
            continue;
        }
        board->AddToGifts(itemId);
        given = true;
    }
    // The holder would otherwise keep its old look until the board view refreshes it.
    if (given) {
        board->LoadCurrentGiftVisual();
    }
}

// Picks the task that continues the chain. A task that loops and unlocks nothing goes by its loop
// behaviour; any other goes to the next level, if there is one.
ITaskManager::TaskPtr TaskManager::ChooseFollowOn(const TaskPtr& task) const {
    if (!task->Unlocks().empty() || !IsLoopingTask(task->GetId())) {
        return GetNextLevelTask(task);
    }
    // The completed task is still active here and counts as one of its chain.
    const TaskList active = ActiveTasks();
    const auto sameChain = std::count_if(active.begin(), active.end(), [&task](const TaskPtr& other) {
        return other->Type() == task->Type();
    });
    // A count of 1 is the finished task itself. With 2, another task of the chain is still running
    // and the loop does not add one beside it.
    return sameChain <= 1 ? GetLoopingTask(*task).GetOrElse(nullptr) : nullptr;
}

// Sequential goes to the next level and wraps to level 1, RandomPool draws a level other than the
// last, and Default has no successor.
Tarnwick::Common::Option<std::shared_ptr<TaskData>> TaskManager::GetLoopingTask(
    const TaskData& previousTask) const {
    const TaskList chain = GetTasksByType(previousTask.Type());
    switch (previousTask.TaskBehaviour) {
        case TaskBehaviour::Sequential: {
            TaskPtr first;
            for (const auto& candidate : chain) {
                if (candidate->TaskBehaviour != TaskBehaviour::Sequential) {
                    continue;
                }
                // In a chain of levels 1 to 3, level 2 is followed by 3, while after 3 nothing
                // matches and the remembered level 1 is returned.
                if (candidate->Level() == previousTask.Level() + 1) {
                    return candidate;
                }
                // The catalogue need not be sorted by level, so level 1 is only remembered here;
                // the successor may still come later in the scan.
                if (!first && candidate->Level() == 1) {
                    first = candidate;
                }
            }
            return first ? Tarnwick::Common::Option<TaskPtr>(first) : Tarnwick::Common::Option<TaskPtr>();
        }
        case TaskBehaviour::RandomPool: {
            TaskList pool;
            // Leaves out the level just finished, so it is not drawn twice in a row: from levels
            // 1, 2 and 3 after level 2, the draw is between 1 and 3.
            std::copy_if(chain.begin(), chain.end(), std::back_inserter(pool),
                         [&previousTask](const TaskPtr& other) {
                             return other->TaskBehaviour == TaskBehaviour::RandomPool &&
                                    other->Level() != previousTask.Level();
                         });
            if (pool.empty()) {
                TWDebug::LogWarning("The chain \"" + previousTask.Type() +
                                    "\" has no other level to draw after task \"" + previousTask.GetId() +
                                    "\"");
                return {};
            }
            return pool[static_cast<std::size_t>(RandomIndex(static_cast<int32_t>(pool.size())))];
        }
        case TaskBehaviour::Default:
            break;
    }
    return {};
}

int32_t TaskManager::RandomIndex(int32_t count) const {
    // A randomIndex function, if set, replaces the shared generator. The clamp keeps its answer
    // within the list: for a count of 3, an answer of 7 becomes 2. The count must be at least 1,
    // which the caller ensures by leaving on an empty pool.
    const int32_t index = randomIndex ? randomIndex(count) : Platform::Random::Shared().Range(0, count);
    return std::clamp(index, 0, count - 1);
}

// Starts the tasks that had the finished one as a blocker and have no other blocker open. The
// completion must already be in the save.
void TaskManager::UnblockTasks(const TaskData& completedTask) {
    const std::string& completedId = completedTask.GetId();
    // A copy: starting a task must not disturb the walk.
    const TaskList catalogue = Catalogue();
    for (const auto& candidate : catalogue) {
        const auto& blockers = candidate->Blockers();
        if (std::find(blockers.begin(), blockers.end(), completedId) == blockers.end()) {
            continue;
        }
        const bool allCompleted =
            std::all_of(blockers.begin(), blockers.end(), [this](const std::string& blocker) {
                // A blank blocker id counts as met. With blockers a, blank and b, finishing b
                // starts the candidate only if a was completed before.
                return !Tarnwick::Utility::FilterNullOrWhiteSpace(blocker).HasValue() ||
                       taskController_->IsTaskCompleted(blocker);
            });
        if (!allCompleted) {
            continue;
        }
        // The legacy tutorial's chain starts its unblocked tasks even beside another of its tasks.
        const TaskList chain = GetTasksByType(candidate->Type());
        // The finished task is still active at this point, so a candidate of its own chain finds
        // that chain busy.
        const bool chainBusy = std::any_of(chain.begin(), chain.end(),
                                           [this](const TaskPtr& other) { return IsTaskInProgress(*other); });
        if (!chainBusy || candidate->Type() == TutorialChain) {
            // StartTask applies the fallbacks and start rules again, so a candidate can still be
            // refused, for instance for the player's level.
            StartTask(candidate);
        }
    }
}

// Pays the resources directly, without the flights of RewardResources, and returns the same
// rewards for display. A caller should use one of the two for a completion, or the player is paid
// twice.
PlayerResources::Rewards::PlayerRewardDefinition::Rewards TaskManager::RewardTaskResources(
    const TaskData& task) {
    using Definition = PlayerResources::Rewards::PlayerRewardDefinition;
    auto rewards = Definition::GetRewardsFromTaskData(task);
    for (const auto& [resourceId, amount] : Definition::FlattenResourceIdsAndAmount(rewards)) {
        if (!resourceController_ || !transactionEventFactory_) {
            TWDebug::LogError("No resource controller pays the " + resourceId + " of task \"" + task.GetId() +
                              "\"");
            continue;
        }
        resourceController_->GainResource(
            resourceId, amount,
            transactionEventFactory_->CreateResourceGainedFromCompletingTaskTransaction(task.GetId(),
                                                                                        resourceId, amount));
    }
    return rewards;
}

// Pays the rewards as flights from the given position. The task is taken by value so that the
// coroutine frame keeps it alive across the awaits; the reference to its id below relies on that.
Platform::Async::Task<> TaskManager::RewardResources(TaskPtr task, Platform::Engine::Vector3 position) {
    using Definition = PlayerResources::Rewards::PlayerRewardDefinition;
    // A copy of its own keeps the resource object alive through the awaits, even if Setup replaces
    // the member meanwhile.
    const auto resources = resources_;
    if (!task || !resources) {
        TWDebug::LogError("Cannot pay the rewards of a task without the task and the resource object");
        co_return;
    }
    const std::string& taskId = task->GetId();
    std::vector<Platform::Async::Task<>> resourcesFirst;
    std::vector<Platform::Async::Task<>> creatorCurrencies;
    // Kept for the whole walk: the flattened view reads the list as it goes.
    const auto rewards = Definition::GetRewardsFromTaskData(*task);
    for (const auto& [resourceId, amount] : Definition::FlattenResourceIdsAndAmount(rewards)) {
        auto flight = resources->AddResources(
            resourceId, amount, PlayerResources::IResourceManager::Position(position), "task", false, {}, {});
        if (transactionController_ && transactionEventFactory_) {
            // Only these two ids get a transaction here; the other resources fly without one.
            if (resourceId == "experience") {
                transactionController_->ConfirmTransaction(
                    transactionEventFactory_->CreateExperienceGainedFromCompletingTaskTransaction(taskId,
                                                                                                  amount));
            } else if (resourceId == "SC") {
                transactionController_->ConfirmTransaction(
                    transactionEventFactory_->CreateMoneyGainedFromCompletingTaskTransaction(taskId, amount));
            }
        }
        (resourceId.rfind("CUR_", 0) == 0 ? creatorCurrencies : resourcesFirst).push_back(std::move(flight));
    }
    // The ids starting with "CUR_" are awaited as a second group, after the first group has
    // finished: "experience" and "SC" belong to the first.
    co_await Platform::Async::WhenAll(resourcesFirst);
    co_await Platform::Async::WhenAll(creatorCurrencies);
}

void TaskManager::FireTaskCompleted(const TaskData& task) {
    if (!signalBus_) {
        return;
    }
    // The completion is already in the save when a handler runs, so an exception from one is
    // logged and does not keep the caller from returning the follow-on.
    try {
        signalBus_->TryFire(TaskCompletedSignal(task.Level(), task.Type()));
    } catch (const std::exception& exception) {
        TWDebug::LogException(exception);
    }
}

// Removes the record and the time-task model together. The view is read again after the save has
// changed, so it must not point into the record being discarded; CompleteCheckedTask passes its
// own copy of the id.
void TaskManager::DeleteTask(std::string_view taskId) {
    gameSaveController_->ModifySave(
        GameSave::General::Commands::Task::DiscardTaskCommand(std::string(taskId)), true);
    if (timeTaskController_) {
        timeTaskController_->DeleteTimeTaskModel(taskId);
    }
}

// Applies the predicate to the active records and separately to the time-task models. A record
// whose id has no definition cannot be tested and stays.
void TaskManager::DeleteAllTasks(const TaskPredicate& predicate) {
    for (const auto& record : taskController_->GetActiveSaveTasks()) {
        const auto task = FindTaskByIdentifier(record->TaskID()).GetOrElse(nullptr);
        if (task && predicate(*task)) {
            gameSaveController_->ModifySave(
                GameSave::General::Commands::Task::DiscardTaskCommand(record->TaskID()), true);
        }
    }
    if (timeTaskController_) {
        timeTaskController_->DeleteTimeTaskModel(predicate);
    }
}

// Records without a definition are passed over, so a predicate that accepts everything still gives
// false if only such records exist.
bool TaskManager::ContainsTask(const TaskPredicate& predicate) const {
    const auto records = taskController_->GetActiveSaveTasks();
    return std::any_of(records.begin(), records.end(), [this, &predicate](const auto& record) {
        const auto task = FindTaskByIdentifier(record->TaskID()).GetOrElse(nullptr);
        return task && predicate(*task);
    });
}

void TaskManager::DeleteTasksOfType(std::string_view chainName) {
    gameSaveController_->ModifySave(
        GameSave::General::Commands::Task::DiscardTaskChainCommand(std::string(chainName)), true);
}

void TaskManager::RemoveTasksWantedItems(const TaskPtr& task) {
    // The cells are all picked before the first is destroyed, with the same matching that
    // CheckIfTaskComplete used, so what was checked is what is removed.
    const auto cells = TaskMatches(task, false);
    for (auto* cell : cells) {
        cell->DestroySelf();
    }
    // Emptying cells writes nothing by itself; without the board's save a restart would bring the items
    // back for a second completion.
    if (!cells.empty()) {
        if (itemManager_) {
            itemManager_->BoardChangedInAnyWay();
        }
    }
}

// Wants exactly the next level in the same chain and does not skip gaps: with levels 1, 2 and 4,
// nothing follows level 2.
ITaskManager::TaskPtr TaskManager::GetNextLevelTask(const TaskPtr& task) const {
    if (!task) {
        return nullptr;
    }
    for (const auto& candidate : Catalogue()) {
        if (candidate->Level() == task->Level() + 1 && candidate->Type() == task->Type()) {
            return candidate;
        }
    }
    return nullptr;
}

// Keeps the catalogue's order, which need not be the order of levels.
ITaskSettingsAggregate::TaskList TaskManager::GetTasksByType(std::string_view type) const {
    TaskList chain;
    for (const auto& task : Catalogue()) {
        if (task->Type() == type) {
            chain.push_back(task);
        }
    }
    return chain;
}

std::shared_ptr<TaskData> TaskManager::GetTaskByIdentifier(std::string_view target) const {
    return FindTaskByIdentifier(target).GetOrElse(nullptr);
}

// Lists each chain name once, in the order in which the catalogue first mentions it.
std::vector<std::string> TaskManager::GetTaskChainTypes() const {
    std::vector<std::string> types;
    for (const auto& task : Catalogue()) {
        if (std::find(types.begin(), types.end(), task->Type()) == types.end()) {
            types.push_back(task->Type());
        }
    }
    return types;
}

std::vector<std::string> TaskManager::GetTaskChain(std::string_view /*chainId*/) const {
    return {};
}

// Needs the settings aggregate from Setup; unlike ActiveTasks, it does not check for null.
bool TaskManager::IsLoopingTask(std::string_view taskId) const {
    return taskSettingsAggregate_->IsLoopingTask(taskId);
}

Tarnwick::Common::Option<std::shared_ptr<TaskData>> TaskManager::GetTaskConfig(
    std::string_view taskID) const {
    return taskSettingsAggregate_->GetTaskConfig(taskID);
}

std::shared_ptr<const TaskAttribute> TaskManager::GetAttribute(std::string_view /*taskId*/,
                                                               std::type_index /*type*/) const {
    return nullptr;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
