/*
 * Activates a task in the save, reusing its record when there is one.
 */
#include "Quillmoor/GameSave/Commands/Task/StartTaskCommand.h"

#include <memory>
#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

StartTaskCommand::StartTaskCommand(std::string taskID) : taskID_(std::move(taskID)) {}

void StartTaskCommand::Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) {
    auto& tasks = save.Tasks();
    for (const auto& task : tasks) {
        // Reusing the record keeps its other data and avoids a second entry for the same id; the
        // append below runs only when nothing matched.
        if (task->TaskID() == taskID_) {
            task->SetIsActive(true);
            return;
        }
    }
    tasks.push_back(std::make_shared<TaskSaveTask>(taskID_, true, 0));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
