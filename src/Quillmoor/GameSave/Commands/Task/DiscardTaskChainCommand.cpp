/*
 * Works in two passes over the task sub-save: it first deactivates the tasks of the chain, then
 * withdraws the acceptance of the chain's record.
 */
#include "Quillmoor/GameSave/Commands/Task/DiscardTaskChainCommand.h"

#include <utility>

#include "Common/Utility/AsciiCase.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainMembership.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

DiscardTaskChainCommand::DiscardTaskChainCommand(std::string taskChainID)
    : taskChainID_(std::move(taskChainID)) {}

void DiscardTaskChainCommand::Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) {
    // Runs before the chain search, whose return leaves the method, and visits the whole list
    // because a chain can have several tasks.
    for (const auto& task : save.Tasks()) {
        if (Gameplay::Tasks::TaskChainMembership::BelongsTo(task->TaskID(), taskChainID_)) {
            task->SetIsActive(false);
        }
    }
    for (const auto& chain : save.TaskChains()) {
        if (Tarnwick::Utility::EqualsIgnoreCase(chain->TaskChainID(), taskChainID_)) {
            chain->SetIsAccepted(false);
            return;
        }
    }
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
