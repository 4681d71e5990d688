/*
 * Registers an automation command that completes a task by its identifier and grants its rewards.
 * The handler looks the task up in the settings and passes it to the task manager only when found;
 * an unknown id and a refusal both end in a logged warning, and the script continues. The handler
 * captures "this", so its entry must be removed before the object dies.
 */
#include "Quillmoor/Gameplay/Tasks/CompleteTaskScriptCommand.h"

#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

CompleteTaskScriptCommand::CompleteTaskScriptCommand(Platform::Di::Lazy<ITaskManager> taskManager,
                                                     Platform::Di::Lazy<ITaskSettingsAggregate> taskSettings)
    : taskManager_(std::move(taskManager)), taskSettings_(std::move(taskSettings)) {}

CompleteTaskScriptCommand::~CompleteTaskScriptCommand() {
    Dispose();
}

void CompleteTaskScriptCommand::Initialize() {
    Platform::Automation::CommandRegistry::Global().Register(
        CommandName, std::string(CommandName) + " ID", 1, 1,
        [this](Platform::Automation::ScriptContext& /*context*/,
               const Platform::Automation::ScriptLine& line) {
            const std::string& id = line.args.front();
            const auto task = taskSettings_.Value()->GetTaskByIdentifier(id);
            // An unknown id does not reach the manager; a default result stands in, so that both
            // cases meet in the check below.
            const auto result =
                task ? taskManager_.Value()->CompleteAndGrant(task, true) : TaskCompletionResult{};
            if (!result.Completed) {
                TWDebug::LogWarning(std::string(CommandName) + " " + id + " refused: " +
                                    (task ? result.Refusal : std::string("no task has this id")));
            }
            return Platform::Async::Task<>::CompletedTask();
        });
    registered_ = true;
}

void CompleteTaskScriptCommand::Dispose() {
    // Cleared as it is read, so the destructor's call after an explicit Dispose does nothing.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(CommandName);
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
