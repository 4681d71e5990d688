/*
 * Stands between the rest of the game and the task manager, which may not be registered yet. Many
 * calls go straight to the manager and have a neutral answer without one, while TaskCompleted()
 * and CompletableTasks() throw. Others, such as the completion and blocker queries, work from the
 * save and the task settings and need no manager. Two signals also drive it: a level-up starts the
 * tasks it unlocks, and a discard removes a task from the save.
 */
#include "Quillmoor/Gameplay/Tasks/TaskController.h"

#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Common/Utility/AsciiCase.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/GameSave/Commands/Task/AcceptTaskChainCommand.h"
#include "Quillmoor/GameSave/Commands/Task/DiscardTaskChainCommand.h"
#include "Quillmoor/GameSave/Commands/Task/DiscardTaskCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTaskSave.h"
#include "Quillmoor/GameSave/TaskSaveTask.h"
#include "Quillmoor/Gameplay/Tasks/ActiveTaskRemovedSignal.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskDiscardedSignal.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

namespace TaskCommands = GameSave::General::Commands::Task;

TaskController::TaskController(std::shared_ptr<Platform::Di::SignalBus> signalBus,
                               std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                               std::shared_ptr<const TaskSettingsAggregate> taskSettingsAggregate,
                               std::shared_ptr<const PlayerLevel::PlayerLevelTable> playerLevelConfig)
    : signalBus_(std::move(signalBus)),
      gameSaveController_(std::move(gameSaveController)),
      taskSettingsAggregate_(std::move(taskSettingsAggregate)),
      playerLevelConfig_(std::move(playerLevelConfig)) {}

void TaskController::Initialize() {
    // Declarations are checked once, here, so a signal declared after Initialize() gets no
    // handler.
    if (signalBus_->IsSignalDeclared<PlayerLevel::PlayerLevelUpSignal>()) {
        levelUpSubscription_ = signalBus_->Subscribe<PlayerLevel::PlayerLevelUpSignal>(
            [this](const PlayerLevel::PlayerLevelUpSignal& signal) { OnPlayerLevelUp(signal); });
    }
    // The daily chains declare it; until they are there nothing discards a task.
    if (signalBus_->IsSignalDeclared<TaskDiscardedSignal>()) {
        discardSubscription_ = signalBus_->Subscribe<TaskDiscardedSignal>(
            [this](const TaskDiscardedSignal& signal) { OnTaskDiscarded(signal); });
    }
}

// Null stands both for no save and for a save without task progress; the callers treat either as
// nothing active and nothing completed.
std::shared_ptr<const GameSave::IReadOnlyTaskSave> TaskController::TaskSave() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    return save ? save->TaskSave().GetOrElse(nullptr) : nullptr;
}

std::vector<std::shared_ptr<const GameSave::ITaskSaveTask>> TaskController::GetActiveSaveTasks() const {
    std::vector<std::shared_ptr<const GameSave::ITaskSaveTask>> active;
    const auto save = TaskSave();
    if (!save) {
        return active;
    }
    const auto tasks = save->Tasks();
    for (std::size_t index = 0; index < tasks.Count(); ++index) {
        if (tasks[index].IsActive()) {
            // The loop runs by index because At() supplies the shared pointer that the result
            // keeps, while the element itself is only read for its flag.
            active.push_back(tasks.At(index));
        }
    }
    return active;
}

bool TaskController::IsTaskCompleted(std::string_view taskId) const {
    const auto save = TaskSave();
    if (!save) {
        return false;
    }
    for (const auto& task : save->Tasks()) {
        if (Tarnwick::Utility::EqualsIgnoreCase(task.TaskID(), taskId)) {
            // The first record with a matching id decides, even when it is not completed; later
            // duplicates are not looked at.
            return task.IsCompleted();
        }
    }
    return false;
}

std::vector<std::string> TaskController::GetCompletedTasksInChain(std::string_view chainId) const {
    std::vector<std::string> completed;
    for (std::string& id : taskSettingsAggregate_->GetTaskChain(chainId)) {
        if (IsTaskCompleted(id)) {
            // The id is moved out of the temporary list, so this must come after the completion
            // check that reads it. The result keeps the order of the chain.
            completed.push_back(std::move(id));
        }
    }
    return completed;
}

// Stops at the first unmet blocker. No blockers means true, and that includes a task without a
// definition, for which GetBlockerTasks() logs a warning and returns an empty list.
bool TaskController::AreBlockersCompleted(std::string_view taskId) const {
    for (const std::string& blocker : GetBlockerTasks(taskId)) {
        // A blocker the configuration no longer defines can never be met.
        if (!taskSettingsAggregate_->GetTaskConfig(blocker).HasValue()) {
            TWDebug::LogWarning("Blocker \"" + blocker + "\" of task \"" + std::string(taskId) +
                                "\" has no definition and counts as not completed");
            return false;
        }
        if (!IsTaskCompleted(blocker)) {
            return false;
        }
    }
    return true;
}

Tarnwick::Common::Option<int32_t> TaskController::GetLevelUpTaskUnlockLevel(std::string_view taskId) const {
    return PlayerLevel::PlayerLevelConfigExtensions::GetLowestLevelThatUnlocksTask(*playerLevelConfig_,
                                                                                   taskId);
}

std::vector<std::string> TaskController::GetBlockerTasks(std::string_view taskId) const {
    std::vector<std::string> blockers;
    const auto task = taskSettingsAggregate_->GetTaskConfig(taskId).GetOrElse(nullptr);
    if (!task) {
        TWDebug::LogWarning("Task \"" + std::string(taskId) + "\" has no definition, so no blockers");
        return blockers;
    }
    for (const std::string& blocker : task->Blockers()) {
        // An empty entry is dropped here; otherwise AreBlockersCompleted() would look it up as a
        // task id.
        if (!blocker.empty()) {
            blockers.push_back(blocker);
        }
    }
    return blockers;
}

// Reads the save, so it can list ids before the manager is registered, unlike ActiveTasks().
std::vector<std::string> TaskController::GetActiveTasks() const {
    std::vector<std::string> ids;
    for (const auto& task : GetActiveSaveTasks()) {
        ids.push_back(task->TaskID());
    }
    return ids;
}

void TaskController::AcceptTaskChain(std::string_view chainId) {
    gameSaveController_->ModifySave(TaskCommands::AcceptTaskChainCommand(std::string(chainId)), true);
}

// For members that return a reference to something the manager owns. An early call is a mistake in
// the order of startup, and the exception names the member that was asked.
ITaskManager& TaskController::RequireManager(const char* member) const {
    if (taskManager_ == nullptr) {
        throw std::logic_error(std::string(member) + " asked before the task manager registered");
    }
    return *taskManager_;
}

Platform::Event<std::string>& TaskController::TaskCompleted() {
    return RequireManager("TaskCompleted").TaskCompleted();
}

const ITaskManager::CompletableTaskList& TaskController::CompletableTasks() const {
    return RequireManager("CompletableTasks").CompletableTasks();
}

ITaskManager::TaskPtr TaskController::CompleteTask(std::string_view taskId, bool removeItems) {
    // Without a manager nothing is completed, and the caller sees only null; CompleteAndGrant()
    // gives a reason instead.
    return taskManager_ != nullptr ? taskManager_->CompleteTask(taskId, removeItems) : nullptr;
}

TaskCompletionResult TaskController::CompleteAndGrant(const TaskPtr& task, bool removeItems) {
    if (taskManager_ == nullptr) {
        // Completed is false by default, so only the reason has to be filled in.
        TaskCompletionResult refused;
        refused.Refusal = "the tasks are not loaded";
        return refused;
    }
    return taskManager_->CompleteAndGrant(task, removeItems);
}

void TaskController::StartTask(std::string_view taskId) {
    // A registered manager is not enough, its tasks must be loaded too. The start is not queued
    // here: after the error the caller has to ask again.
    if (taskManager_ == nullptr || !taskManager_->AreTasksLoaded()) {
        TWDebug::LogError(StartBeforeLoadedError);
        return;
    }
    taskManager_->StartTask(taskId);
}

void TaskController::DeleteTask(std::string_view taskId) {
    if (taskManager_ != nullptr) {
        taskManager_->DeleteTask(taskId);
    }
}

void TaskController::DeleteAllTasks(const TaskPredicate& predicate) {
    if (taskManager_ != nullptr) {
        taskManager_->DeleteAllTasks(predicate);
    }
}

bool TaskController::ContainsTask(const TaskPredicate& predicate) const {
    return taskManager_ != nullptr && taskManager_->ContainsTask(predicate);
}

// Goes to the save whether or not a manager is registered, unlike DeleteTask() and
// DeleteAllTasks(), which do nothing without one.
void TaskController::DeleteTasksOfType(std::string_view chainName) {
    gameSaveController_->ModifySave(TaskCommands::DiscardTaskChainCommand(std::string(chainName)), true);
}

bool TaskController::IsTaskChainStarted(std::string_view chainName) const {
    return taskManager_ != nullptr && taskManager_->IsTaskChainStarted(chainName);
}

bool TaskController::CheckIfTaskComplete(const TaskPtr& task, bool updateVisual) {
    return taskManager_ != nullptr && taskManager_->CheckIfTaskComplete(task, updateVisual);
}

std::vector<std::string> TaskController::MatchedItemIds(const TaskPtr& task) {
    return taskManager_ != nullptr ? taskManager_->MatchedItemIds(task) : std::vector<std::string>{};
}

ITaskManager::TaskPtr TaskController::GetNextLevelTask(const TaskPtr& task) const {
    return taskManager_ != nullptr ? taskManager_->GetNextLevelTask(task) : nullptr;
}

std::vector<std::string> TaskController::GetRequiredItems() const {
    return taskManager_ != nullptr ? taskManager_->GetRequiredItems() : std::vector<std::string>();
}

Platform::Async::Task<> TaskController::RewardResources(TaskPtr task, Platform::Engine::Vector3 position) {
    if (taskManager_ == nullptr) {
        // A finished task lets the caller await the result in the same way with or without a
        // manager.
        return Platform::Async::Task<>::CompletedTask();
    }
    return taskManager_->RewardResources(std::move(task), position);
}

bool TaskController::AreTasksLoaded() const {
    return taskManager_ != nullptr && taskManager_->AreTasksLoaded();
}

void TaskController::RemoveTask(std::string_view taskId) {
    // AreTasksLoaded() also covers a null manager, so the pointer can be used in this branch. With
    // the tasks loaded the removal goes through the manager; before that the save is changed
    // directly.
    if (AreTasksLoaded()) {
        taskManager_->DeleteTask(taskId);
    } else {
        gameSaveController_->ModifySave(TaskCommands::DiscardTaskCommand(std::string(taskId)), true);
    }
    // Fired after either removal, so listeners run once the request has been carried out. It is
    // sent without checking that a task with this id was there.
    signalBus_->TryFire(ActiveTaskRemovedSignal(std::string(taskId)));
}

bool TaskController::IsTaskVisible(std::string_view taskId) const {
    return taskManager_ != nullptr && taskManager_->IsTaskVisible(taskId);
}

void TaskController::SkipVisualProgressionTasks() {
    if (taskManager_ != nullptr) {
        taskManager_->SkipVisualProgressionTasks();
    }
}

void TaskController::Register(std::shared_ptr<ITaskStartController> startController) {
    // A start controller offered before the manager is registered is not remembered here, so it
    // has to be registered again later.
    if (taskManager_ != nullptr) {
        taskManager_->Register(std::move(startController));
    }
}

void TaskController::Unregister(const std::shared_ptr<ITaskStartController>& startController) {
    if (taskManager_ != nullptr) {
        taskManager_->Unregister(startController);
    }
}

void TaskController::CheckAllTasks() {
    if (taskManager_ != nullptr) {
        taskManager_->CheckAllTasks();
    }
}

bool TaskController::DoesItemHelpInTask(const Data::ItemData& target) const {
    return taskManager_ != nullptr && taskManager_->DoesItemHelpInTask(target);
}

bool TaskController::IsItemUsedInTask(const Data::ItemData& itemData) const {
    return taskManager_ != nullptr && taskManager_->IsItemUsedInTask(itemData);
}

Platform::Event<const TaskData&, int32_t>& TaskController::CheckMarkActivated() {
    // Callers need a reference in either case, so without a manager they get this object's own
    // event. It is a different event from the manager's: a reference taken early does not turn
    // into the manager's later.
    return taskManager_ != nullptr ? taskManager_->CheckMarkActivated() : noCheckMarks_;
}

std::vector<ITaskManager::TaskPtr> TaskController::ActiveTasks() const {
    // An empty list can mean no manager or no active tasks; AreTasksLoaded() tells whether the
    // tasks are there at all.
    return taskManager_ != nullptr ? taskManager_->ActiveTasks() : std::vector<TaskPtr>{};
}

std::vector<ITaskManager::TaskPtr> TaskController::GetActiveNormalTasks() const {
    return taskManager_ != nullptr ? taskManager_->GetActiveNormalTasks() : std::vector<TaskPtr>{};
}

ITaskManager::TaskPtr TaskController::GetFirstNormalTask() const {
    return taskManager_ != nullptr ? taskManager_->GetFirstNormalTask() : nullptr;
}

std::vector<ITaskManager::TaskPtr> TaskController::GetInfoBarVisibleTaskData() const {
    return taskManager_ != nullptr ? taskManager_->GetInfoBarVisibleTaskData() : std::vector<TaskPtr>{};
}

bool TaskController::NonstartedTasksExist() const {
    return taskManager_ != nullptr && taskManager_->NonstartedTasksExist();
}

bool TaskController::IsOnVisualTask() const {
    return taskManager_ != nullptr && taskManager_->IsOnVisualTask();
}

Tarnwick::Common::Option<Platform::Engine::GameObject*> TaskController::GetVisualTemplate(
    std::string_view chainName) const {
    if (taskManager_ == nullptr) {
        return Tarnwick::Common::Option<Platform::Engine::GameObject*>::None();
    }
    return taskManager_->GetVisualTemplate(chainName);
}

std::pair<int32_t, int32_t> TaskController::GetCompletedAndAll(std::string_view chainName) const {
    return taskManager_ != nullptr ? taskManager_->GetCompletedAndAll(chainName)
                                   : std::pair<int32_t, int32_t>{};
}

// Looks up the unlocks of signal.Level alone. Each goes through StartTask(), so a level-up before
// the tasks are loaded logs one error for each unlocked task and starts none.
void TaskController::OnPlayerLevelUp(const PlayerLevel::PlayerLevelUpSignal& signal) {
    for (const std::string& id : PlayerLevel::PlayerLevelConfigExtensions::GetTaskUnlocksForLevel(
             *playerLevelConfig_, signal.Level)) {
        StartTask(id);
    }
}

// Changes the save only. Unlike RemoveTask(), it neither calls the manager nor fires
// ActiveTaskRemovedSignal.
void TaskController::OnTaskDiscarded(const TaskDiscardedSignal& signal) {
    gameSaveController_->ModifySave(TaskCommands::DiscardTaskCommand(signal.id()), true);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
