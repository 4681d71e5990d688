#include "Quillmoor/Gameplay/Tasks/TaskManager.h"

#include <algorithm>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Common/Utility/AsciiCase.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Quillmoor/DailyTasks/IDailyTaskController.h"
#include "Quillmoor/GameSave/Commands/Task/DiscardTaskCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTaskSave.h"
#include "Quillmoor/GameSave/TaskSaveChain.h"
#include "Quillmoor/GameSave/TaskSaveTask.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/Gameplay/Tasks/TaskDiscardedSignal.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

TaskManager* TaskManager::instance = nullptr;

TaskManager::TaskManager() = default;

TaskManager::~TaskManager() {
    Withdraw();
}

void TaskManager::Awake() {
    instance = this;
}

void TaskManager::OnDestroy() {
    Withdraw();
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
                        std::shared_ptr<PlayerResources::IResourceController> resourceController) {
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
    PostSetup();
}

void TaskManager::PostSetup() {
    // The daily chains declare it; until they are there nothing discards a task.
    if (signalBus_ && signalBus_->IsSignalDeclared<TaskDiscardedSignal>()) {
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

void TaskManager::Withdraw() {
    discardSubscription_.Dispose();
    if (taskController_) {
        taskController_->RegisterInstance(nullptr);
    }
    if (taskSettingsAggregate_) {
        taskSettingsAggregate_->RegisterInstance(nullptr);
    }
}

void TaskManager::OnTaskDiscarded(const TaskDiscardedSignal& signal) {
    gameSaveController_->ModifySave(GameSave::General::Commands::Task::DiscardTaskCommand(signal.id()), true);
}

std::shared_ptr<const GameSave::IReadOnlyTaskSave> TaskManager::TaskSave() const {
    if (!gameSaveController_) {
        return nullptr;
    }
    const auto save = gameSaveController_->GetReadOnlySave();
    return save ? save->TaskSave().GetOrElse(nullptr) : nullptr;
}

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

void TaskManager::LoadFromPrefs() {
    const auto records = taskController_->GetActiveSaveTasks();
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
        if (IsDailyTask(*task)) {
            continue;
        }
        if (task->ChainType == TaskChainType::Shipment && timeTaskController_) {
            timeTaskController_->TryToStartShipmentTask(id);
        }
        if (!taskController_->AreBlockersCompleted(id)) {
            currBlocked.push_back(task);
        }
    }
    gameSaveController_->Save(false);
    areTasksLoaded_ = true;
}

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
            normal.push_back(std::move(task));
        }
    }
    return normal;
}

std::shared_ptr<TaskData> TaskManager::GetFirstNormalTask() const {
    const TaskList normal = GetActiveNormalTasks();
    return normal.empty() ? nullptr : normal.front();
}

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

int32_t TaskManager::NormalNotStartedCount() const {
    const TaskList normal = GetActiveNormalTasks();
    return static_cast<int32_t>(std::count_if(normal.begin(), normal.end(), [this](const auto& task) {
        return !IsTaskChainStarted(task->Type());
    }));
}

bool TaskManager::CollectableTimeTasksExist() const {
    const TaskList shipments = GetActiveTimeTaskDatas();
    return std::any_of(shipments.begin(), shipments.end(),
                       [this](const auto& task) { return timeTaskAggregate_->EndedDelivery(task->GetId()); });
}

bool TaskManager::IsOnVisualTask() const {
    const auto first = GetFirstNormalTask();
    return first != nullptr && GetVisualTemplate(first->Type()).HasValue();
}

Tarnwick::Common::Option<Platform::Engine::GameObject*> TaskManager::GetVisualTemplate(
    std::string_view chainName) const {
    for (auto* candidate : VisualTemplates) {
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

Tarnwick::Common::Option<std::shared_ptr<TaskData>> TaskManager::FindTaskByIdentifier(
    std::string_view id) const {
    for (const auto& task : Catalogue()) {
        if (task->GetId() == id) {
            return task;
        }
    }
    return {};
}

// Board matching, starts and completions come with their own changes; until then nothing is wanted,
// started or completed here.
void TaskManager::CheckAllTasks() {}

bool TaskManager::DoesItemHelpInTask(const Data::ItemData& /*target*/) const {
    return false;
}

bool TaskManager::IsItemUsedInTask(const Data::ItemData& /*itemData*/) const {
    return false;
}

ITaskManager::TaskPtr TaskManager::CompleteTask(std::string_view /*taskId*/, bool /*removeItems*/) {
    return nullptr;
}

void TaskManager::StartTask(std::string_view /*taskId*/) {}

void TaskManager::DeleteTask(std::string_view /*taskId*/) {}

void TaskManager::DeleteAllTasks(const TaskPredicate& /*predicate*/) {}

bool TaskManager::ContainsTask(const TaskPredicate& /*predicate*/) const {
    return false;
}

void TaskManager::DeleteTasksOfType(std::string_view /*chainName*/) {}

bool TaskManager::CheckIfTaskComplete(const TaskPtr& /*task*/, bool /*updateVisual*/) {
    return false;
}

ITaskManager::TaskPtr TaskManager::GetNextLevelTask(const TaskPtr& /*task*/) const {
    return nullptr;
}

std::vector<std::string> TaskManager::GetRequiredItems() const {
    return {};
}

Platform::Async::Task<> TaskManager::RewardResources(TaskPtr /*task*/,
                                                     Platform::Engine::Vector3 /*position*/) {
    return Platform::Async::Task<>::CompletedTask();
}

void TaskManager::Register(std::shared_ptr<ITaskStartController> /*startController*/) {}

void TaskManager::Unregister(const std::shared_ptr<ITaskStartController>& /*startController*/) {}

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
