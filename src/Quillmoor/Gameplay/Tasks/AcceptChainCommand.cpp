/*
 * Registers an automation command that accepts a task chain by name. The registered handler
 * captures "this", so the object must outlive its entry in the global registry; the destructor
 * therefore goes through Dispose.
 */
#include "Quillmoor/Gameplay/Tasks/AcceptChainCommand.h"

#include <string>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

AcceptChainCommand::AcceptChainCommand(Platform::Di::Lazy<ITaskController> taskController)
    : taskController_(std::move(taskController)) {}

AcceptChainCommand::~AcceptChainCommand() {
    Dispose();
}

void AcceptChainCommand::Initialize() {
    Platform::Automation::CommandRegistry::Global().Register(
        CommandName, std::string(CommandName) + " NAME", 1, 1,
        [this](Platform::Automation::ScriptContext& /*context*/,
               const Platform::Automation::ScriptLine& line) {
            const std::string& name = line.args.front();
            if (name.empty()) {
                throw Platform::Automation::ScriptFailure::Error(std::string(CommandName) +
                                                                 ": the chain's name is empty");
            }
            // The controller is asked for when the command runs, not when it is registered, so
            // Initialize does not need it yet.
            taskController_.Value()->AcceptTaskChain(name);
            return Platform::Async::Task<>::CompletedTask();
        });
    registered_ = true;
}

void AcceptChainCommand::Dispose() {
    // Reading the flag also clears it, so a second Dispose, or one without Initialize, unregisters
    // nothing.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(CommandName);
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
