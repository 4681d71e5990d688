/*
 * Finds the task's record or appends one, then raises its completion count through one path for
 * both cases.
 */
#include "Quillmoor/GameSave/Commands/Task/CompleteTaskCommand.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Common/Utility/AsciiCase.h"
#include "Quillmoor/GameSave/SaturatingAdd.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

CompleteTaskCommand::CompleteTaskCommand(std::string identifier) : identifier_(std::move(identifier)) {}

void CompleteTaskCommand::Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) {
    auto& tasks = save.Tasks();
    const auto found = std::find_if(tasks.begin(), tasks.end(), [this](const auto& task) {
        return Tarnwick::Utility::EqualsIgnoreCase(task->TaskID(), identifier_);
    });
    // Refers to the stored record, so the setter below changes the save. A new record starts at 0
    // and ends this run at 1, while a found one at 4 goes to 5.
    TaskSaveTask& task = found != tasks.end()
                             ? **found
                             : *tasks.emplace_back(std::make_shared<TaskSaveTask>(identifier_, false, 0));
    task.SetCompletionTimes(SaturatingAdd(task.CompletionTimes(), 1));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
