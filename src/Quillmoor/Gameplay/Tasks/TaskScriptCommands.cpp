/*
 * Puts two script commands into the global automation registry and takes them out again at
 * disposal. Each handler passes the first argument of its line as a task id to a private method,
 * which consults the task settings before it calls the manager. Both services are lazy and are
 * asked for their value only while a command runs.
 */
#include "Quillmoor/Gameplay/Tasks/TaskScriptCommands.h"

#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

TaskScriptCommands::TaskScriptCommands(Platform::Di::Lazy<ITaskManager> taskManager,
                                       Platform::Di::Lazy<ITaskSettingsAggregate> taskSettings)
    : taskManager_(std::move(taskManager)), taskSettings_(std::move(taskSettings)) {}

// The registered handlers capture this, so they must leave the registry before the object's memory
// goes.
TaskScriptCommands::~TaskScriptCommands() {
    Dispose();
}

void TaskScriptCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    registry.Register(StartCommandName, std::string(StartCommandName) + " ID", 1, 1,
                      [this](Platform::Automation::ScriptContext& /*context*/,
                             const Platform::Automation::ScriptLine& line) {
                          // The work is done before the handler returns, so the task handed back
                          // is already complete.
                          StartTask(line.args.front());
                          return Platform::Async::Task<>::CompletedTask();
                      });
    registry.Register(CompleteCommandName, std::string(CompleteCommandName) + " ID", 1, 1,
                      [this](Platform::Automation::ScriptContext& /*context*/,
                             const Platform::Automation::ScriptLine& line) {
                          CompleteTask(line.args.front());
                          return Platform::Async::Task<>::CompletedTask();
                      });
    // Set only after both registrations, as Dispose takes it to mean that both names are present.
    registered_ = true;
}

// The exchange clears the flag as it reads it, so a second call, such as the destructor's after an
// explicit Dispose, does nothing.
void TaskScriptCommands::Dispose() {
    if (std::exchange(registered_, false)) {
        auto& registry = Platform::Automation::CommandRegistry::Global();
        registry.Unregister(StartCommandName);
        registry.Unregister(CompleteCommandName);
    }
}

void TaskScriptCommands::StartTask(const std::string& id) {
    // Looked up here so a typo in a script is a warning, not the manager's error line.
    if (taskSettings_.Value()->GetTaskConfig(id).HasValue()) {
        taskManager_.Value()->StartTask(id);
    } else {
        TWDebug::LogWarning(std::string(StartCommandName) + " " + id + ": no task has this id");
    }
}

void TaskScriptCommands::CompleteTask(const std::string& id) {
    const auto task = taskSettings_.Value()->GetTaskByIdentifier(id);
    const auto result = task ? taskManager_.Value()->CompleteAndGrant(task, true) : TaskCompletionResult{};
    // A refusal by the manager ends in a warning with its own reason, not in a throw.
    if (!result.Completed) {
        TWDebug::LogWarning(std::string(CompleteCommandName) + " " + id +
                            " refused: " + (task ? result.Refusal : std::string("no task has this id")));
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
