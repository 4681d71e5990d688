/*
 * Adds a script command that starts a task by id. Initialize() registers a handler with the global
 * command registry, and Dispose() takes it out again. When a script runs the command, the handler
 * checks the id against the task settings first and then asks the task manager to start it. Both
 * are held lazily and asked for inside the handler, not at construction.
 */
#include "Quillmoor/Gameplay/Tasks/StartTaskScriptCommand.h"

#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

StartTaskScriptCommand::StartTaskScriptCommand(Platform::Di::Lazy<ITaskManager> taskManager,
                                               Platform::Di::Lazy<ITaskSettingsAggregate> taskSettings)
    : taskManager_(std::move(taskManager)), taskSettings_(std::move(taskSettings)) {}

// The registered handler captures this, so it must leave the global registry before the members
// are destroyed.
StartTaskScriptCommand::~StartTaskScriptCommand() {
    Dispose();
}

void StartTaskScriptCommand::Initialize() {
    Platform::Automation::CommandRegistry::Global().Register(
        CommandName, std::string(CommandName) + " ID", 1, 1,
        [this](Platform::Automation::ScriptContext& /*context*/,
               const Platform::Automation::ScriptLine& line) {
            const std::string& id = line.args.front();
            // Looked up here so a typo in a script is a warning, not the manager's error line.
            const bool known = taskSettings_.Value()->GetTaskConfig(id).HasValue();
            if (known) {
                taskManager_.Value()->StartTask(id);
            } else {
                TWDebug::LogWarning(std::string(CommandName) + " " + id + ": no task has this id");
            }
            // Nothing here waits, so the script gets a finished task back, for an unknown id too.
            return Platform::Async::Task<>::CompletedTask();
        });
    registered_ = true;
}

void StartTaskScriptCommand::Dispose() {
    // The flag is cleared as it is read, so a second call, such as the destructor's after an
    // explicit Dispose(), does nothing. An object that was never initialized does not unregister
    // the name either.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(CommandName);
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
