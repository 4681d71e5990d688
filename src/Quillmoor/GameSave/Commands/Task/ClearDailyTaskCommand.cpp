/*
 * Erases the matching daily records from the save's own list in one call.
 */
#include "Quillmoor/GameSave/Commands/Task/ClearDailyTaskCommand.h"

#include <utility>
#include <vector>

#include "Common/Utility/AsciiCase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

ClearDailyTaskCommand::ClearDailyTaskCommand(std::string dailyTaskId)
    : dailyTaskId_(std::move(dailyTaskId)) {}

void ClearDailyTaskCommand::Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) {
    std::erase_if(save.DailyTasks(), [this](const auto& chain) {
        // The match ignores letter case, while IncreaseDailyTaskCompletionCount compares the same
        // identifier exactly.
        return Tarnwick::Utility::EqualsIgnoreCase(chain->Identifier(), dailyTaskId_);
    });
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
