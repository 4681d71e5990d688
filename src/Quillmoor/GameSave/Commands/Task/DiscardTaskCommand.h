#pragma once

#include <string>

#include "Quillmoor/GameSave/Commands/Task/TaskSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

// Takes a story task out of the task list: the first record whose id matches ignoring letter case becomes
// inactive; its completions stay.
class DiscardTaskCommand final : public TaskSaveCommandBase {
public:
    explicit DiscardTaskCommand(std::string taskID);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) override;

private:
    std::string taskID_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
