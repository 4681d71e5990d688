/*
 * Clears the active flag of the first record that matches the id, and appends nothing when none
 * does.
 */
#include "Quillmoor/GameSave/Commands/Task/DiscardTaskCommand.h"

#include <utility>

#include "Common/Utility/AsciiCase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

DiscardTaskCommand::DiscardTaskCommand(std::string taskID) : taskID_(std::move(taskID)) {}

void DiscardTaskCommand::Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) {
    for (const auto& task : save.Tasks()) {
        if (Tarnwick::Utility::EqualsIgnoreCase(task->TaskID(), taskID_)) {
            task->SetIsActive(false);
            // Ends the search, so a later record with the same id keeps its flag.
            return;
        }
    }
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
