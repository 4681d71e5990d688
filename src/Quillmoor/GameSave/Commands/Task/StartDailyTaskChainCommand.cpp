/*
 * Adds one daily chain record, fixed and checked for null at construction, to the end of the
 * save's daily list.
 */
#include "Quillmoor/GameSave/Commands/Task/StartDailyTaskChainCommand.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

StartDailyTaskChainCommand::StartDailyTaskChainCommand(
    std::shared_ptr<Gameplay::Tasks::DailyTasks::DailyTaskChainModel> dailyTaskChainModel)
    : dailyTaskChainModel_(std::move(dailyTaskChainModel)) {
    if (!dailyTaskChainModel_) {
        throw std::invalid_argument("a daily task chain to start is required");
    }
}

void StartDailyTaskChainCommand::Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) {
    // The list gets the pointer, not a copy of the record, and a second run would list the same
    // record again.
    save.DailyTasks().push_back(dailyTaskChainModel_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
