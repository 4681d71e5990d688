/*
 * Registers a dump command that reports the task state as JSON text. The services are held lazily
 * and resolved when a dump is produced, not when the command is constructed. Each dump walks the
 * configured chains first, then the saved active tasks, the blocked tasks and the completable
 * ones.
 */
#include "Quillmoor/Gameplay/Tasks/TaskDumpCommand.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Quillmoor/GameSave/ITaskSaveTask.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskManager.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

TaskDumpCommand::TaskDumpCommand(Platform::Di::Lazy<ITaskSettingsAggregate> taskSettings,
                                 Platform::Di::Lazy<ITaskController> taskController,
                                 Platform::Di::Lazy<ITaskManager> tasks)
    : taskSettings_(std::move(taskSettings)),
      taskController_(std::move(taskController)),
      tasks_(std::move(tasks)) {}

TaskDumpCommand::~TaskDumpCommand() {
    // The registered callback captures this object, so the registration has to end before the
    // object does.
    Dispose();
}

void TaskDumpCommand::Initialize() {
    registration_ = Platform::Automation::CommandRegistry::Global().RegisterDump(CommandName,
                                                                                 [this] { return ToJson(); });
}

void TaskDumpCommand::Dispose() {
    registration_.Dispose();
}

std::string TaskDumpCommand::ToJson() const {
    const std::shared_ptr<ITaskSettingsAggregate> taskSettings = taskSettings_.Value();
    // The ordered JSON type keeps keys in insertion order, so the order of the assignments below
    // is the order in the output.
    auto chains = nlohmann::ordered_json::array();
    for (const std::string& type : taskSettings->GetTaskChainTypes()) {
        const std::vector<std::string> ids = taskSettings->GetTaskChain(type);
        nlohmann::ordered_json chain;
        chain["type"] = type;
        chain["ids"] = ids;
        // The first task's behaviour stands for the whole chain. The empty test guards front(),
        // which is undefined on an empty vector; an empty chain reports false.
        chain["looping"] = !ids.empty() && taskSettings->IsLoopingTask(ids.front());
        chains.push_back(std::move(chain));
    }
    nlohmann::ordered_json dump;
    dump["chains"] = std::move(chains);

    const std::shared_ptr<ITaskController> taskController = taskController_.Value();
    const std::shared_ptr<ITaskManager> tasks = tasks_.Value();
    dump["loaded"] = tasks->AreTasksLoaded();
    auto active = nlohmann::ordered_json::array();
    for (const auto& record : taskController->GetActiveSaveTasks()) {
        const auto task = taskSettings->GetTaskConfig(record->TaskID()).GetOrElse(nullptr);
        // A saved record whose id has no definition in the settings is skipped, so "active" can be
        // shorter than the save's list.
        if (!task) {
            continue;
        }
        nlohmann::ordered_json entry;
        entry["id"] = task->GetId();
        entry["chain"] = task->Type();
        entry["accepted"] = tasks->IsTaskChainStarted(task->Type());
        entry["completions"] = record->CompletionTimes();
        // The check counts the found items; it runs first so "itemsGot" is this board's.
        const bool completable = tasks->CheckIfTaskComplete(task, false);
        entry["itemsGot"] = task->itemsGot;
        entry["wanted"] = task->WantedItems().size();
        entry["completable"] = completable;
        active.push_back(std::move(entry));
    }
    dump["active"] = std::move(active);
    auto blocked = nlohmann::ordered_json::array();
    // Without a manager instance the array stays empty, but the "blocked" key is still written.
    if (const auto* manager = TaskManager::instance) {
        for (const auto& task : manager->currBlocked) {
            blocked.push_back(task->GetId());
        }
    }
    dump["blocked"] = std::move(blocked);
    auto completableTasks = nlohmann::ordered_json::array();
    // TaskController throws std::logic_error from CompletableTasks while no manager is registered,
    // so the list is asked for only once tasks are loaded. Until then the array is empty, and
    // "loaded" tells that case from having nothing completable.
    if (tasks->AreTasksLoaded()) {
        for (const auto& task : tasks->CompletableTasks().Items()) {
            completableTasks.push_back(task->ID());
        }
    }
    dump["completableTasks"] = std::move(completableTasks);
    // Indents by two spaces. The library throws here if a string is not valid UTF-8.
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
