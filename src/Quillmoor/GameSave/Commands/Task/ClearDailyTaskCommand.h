#pragma once

#include <string>

#include "Quillmoor/GameSave/Commands/Task/TaskSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

// Removes every daily chain record whose identifier matches ignoring letter case.
class ClearDailyTaskCommand final : public TaskSaveCommandBase {
public:
    explicit ClearDailyTaskCommand(std::string dailyTaskId);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) override;

private:
    std::string dailyTaskId_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
