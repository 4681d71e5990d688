#pragma once

#include <string>

#include "Quillmoor/GameSave/Commands/Task/TaskSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

// Starts a story task: the first record with exactly this id becomes active, else a new active record is
// appended.
class StartTaskCommand final : public TaskSaveCommandBase {
public:
    explicit StartTaskCommand(std::string taskID);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) override;

private:
    std::string taskID_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
