/*
 * Scans the chain records and either marks a match as accepted or falls through to append a new
 * record.
 */
#include "Quillmoor/GameSave/Commands/Task/AcceptTaskChainCommand.h"

#include <memory>
#include <utility>

#include "Common/Utility/AsciiCase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

AcceptTaskChainCommand::AcceptTaskChainCommand(std::string taskChainID)
    : taskChainID_(std::move(taskChainID)) {}

void AcceptTaskChainCommand::Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) {
    auto& chains = save.TaskChains();
    for (const auto& chain : chains) {
        if (Tarnwick::Utility::EqualsIgnoreCase(chain->TaskChainID(), taskChainID_)) {
            chain->SetIsAccepted(true);
            // Without this return, the append below would add a second record for the same chain.
            return;
        }
    }
    // The new record keeps the id in the letter case given to the command.
    chains.push_back(std::make_shared<TaskSaveChain>(taskChainID_, true));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
