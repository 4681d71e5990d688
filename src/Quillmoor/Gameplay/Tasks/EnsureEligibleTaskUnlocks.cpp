/*
 * Walks the task graph depth-first from several roots that share one visited set, and asks the
 * task manager to start what the walk finds due. Execute supplies the roots, and CheckTaskTree
 * either follows a completed task onward, stops at an active one, or tests a task not yet unlocked
 * for blockers and a running looping chain before starting it. The active list and the save are
 * read again for each task, not cached across the walk.
 */
#include "Quillmoor/Gameplay/Tasks/EnsureEligibleTaskUnlocks.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTaskSave.h"
#include "Quillmoor/GameSave/TaskSaveTask.h"
#include "Quillmoor/Gameplay/Tasks/ITaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainMembership.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

EnsureEligibleTaskUnlocks::EnsureEligibleTaskUnlocks(
    std::shared_ptr<const PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
    std::shared_ptr<ITaskController> taskController,
    std::shared_ptr<const ITaskSettingsAggregate> taskSettingsAggregate,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<const PlayerLevel::PlayerLevelTable> playerLevelConfig,
    std::shared_ptr<const PromptTutorial::IInitialTaskSelector> initialTaskSelector,
    std::shared_ptr<ITaskManager> taskManager)
    : playerLevelAggregate_(std::move(playerLevelAggregate)),
      taskController_(std::move(taskController)),
      taskSettingsAggregate_(std::move(taskSettingsAggregate)),
      gameSaveController_(std::move(gameSaveController)),
      playerLevelConfig_(std::move(playerLevelConfig)),
      initialTaskSelector_(std::move(initialTaskSelector)),
      taskManager_(std::move(taskManager)) {}

void EnsureEligibleTaskUnlocks::Execute() {
    // Shared by all roots, so a task reachable from both the story and a level unlock is handled
    // once.
    std::set<std::string, std::less<>> visited;
    const auto initial = initialTaskSelector_->GetInitialTask().GetOrElse(nullptr);
    if (initial) {
        CheckTaskTree(initial->ID(), visited);
    } else {
        TWDebug::LogWarning("The tutorial names no first task; the story's start is not checked");
    }
    const int32_t level = playerLevelAggregate_->PlayerLevel();
    // Starts at 2, so a level 1 player gets no level roots; at level 4 the unlocks of 2, 3 and 4
    // are checked, in that order.
    for (int32_t reached = 2; reached <= level; ++reached) {
        for (const std::string& id :
             PlayerLevel::PlayerLevelConfigExtensions::GetTaskUnlocksForLevel(*playerLevelConfig_, reached)) {
            CheckTaskTree(id, visited);
        }
    }
}

void EnsureEligibleTaskUnlocks::CheckTaskTree(const std::string& taskId,
                                              std::set<std::string, std::less<>>& visited) {
    // Marked before any other test, so an id without a definition is warned about once per run,
    // and a blocked task is not retried in this run even when another branch reaches it.
    if (!visited.insert(taskId).second) {
        return;
    }
    const auto task = taskSettingsAggregate_->GetTaskConfig(taskId).GetOrElse(nullptr);
    if (!task) {
        TWDebug::LogWarning("Task \"" + taskId + "\" has no definition; its unlocks are not checked");
        return;
    }
    if (IsUnlocked(taskId)) {
        // An active task ends the branch; a completed one leads on.
        if (taskController_->IsTaskCompleted(taskId)) {
            // The rest of the chain is walked before the task's own unlocks; a null next level
            // means there is nothing further to follow in the chain.
            if (const auto next = taskManager_->GetNextLevelTask(task)) {
                CheckTaskTree(next->GetId(), visited);
            }
            for (const std::string& unlocked : task->Unlocks()) {
                CheckTaskTree(unlocked, visited);
            }
        }
        return;
    }
    if (!IsBlocked(*task) && !IsLoopingChainRunning(*task)) {
        taskManager_->StartTask(taskId);
    }
}

bool EnsureEligibleTaskUnlocks::IsUnlocked(std::string_view taskId) const {
    const std::vector<std::string> active = taskController_->GetActiveTasks();
    if (std::find(active.begin(), active.end(), taskId) != active.end()) {
        return true;
    }
    // A missing save or task section counts as not unlocked, which leaves the task open to being
    // started.
    const auto save = gameSaveController_->GetReadOnlySave();
    const auto tasks = save ? save->TaskSave().GetOrElse(nullptr) : nullptr;
    if (!tasks) {
        return false;
    }
    for (const auto& record : tasks->Tasks()) {
        if (record.TaskID() == taskId) {
            // The first exact match settles it, so a later duplicate record is not consulted. A
            // record that is neither active nor completed gives false.
            return record.IsCompleted();
        }
    }
    return false;
}

bool EnsureEligibleTaskUnlocks::IsBlocked(const TaskData& task) const {
    // Unlike the start's own test, an empty entry blocks here.
    const auto& blockers = task.Blockers();
    return std::any_of(blockers.begin(), blockers.end(), [](const std::string& id) { return id.empty(); }) ||
           !taskController_->AreBlockersCompleted(task.GetId());
}

bool EnsureEligibleTaskUnlocks::IsLoopingChainRunning(const TaskData& task) const {
    // Tasks outside looping chains leave here, so several of them may run side by side.
    if (!taskSettingsAggregate_->IsLoopingTask(task.GetId())) {
        return false;
    }
    const std::vector<std::string> active = taskController_->GetActiveTasks();
    // Any active task of the same chain is enough, whatever its level.
    return std::any_of(active.begin(), active.end(), [&task](const std::string& id) {
        return TaskChainMembership::BelongsTo(id, task.Type());
    });
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
