#include "Quillmoor/Gameplay/Tasks/TaskDumpCommand.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

TaskDumpCommand::TaskDumpCommand(Platform::Di::Lazy<ITaskSettingsAggregate> taskSettings)
    : taskSettings_(std::move(taskSettings)) {}

TaskDumpCommand::~TaskDumpCommand() {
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
    auto chains = nlohmann::ordered_json::array();
    for (const std::string& type : taskSettings->GetTaskChainTypes()) {
        const std::vector<std::string> ids = taskSettings->GetTaskChain(type);
        nlohmann::ordered_json chain;
        chain["type"] = type;
        chain["ids"] = ids;
        chain["looping"] = !ids.empty() && taskSettings->IsLoopingTask(ids.front());
        chains.push_back(std::move(chain));
    }
    nlohmann::ordered_json dump;
    dump["chains"] = std::move(chains);
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
