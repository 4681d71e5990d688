#pragma once

#include <string>

#include "Quillmoor/GameSave/Commands/Task/TaskSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

// Counts one more completed task on every daily chain record with exactly this identifier.
class IncreaseDailyTaskCompletionCount final : public TaskSaveCommandBase {
public:
    explicit IncreaseDailyTaskCompletionCount(std::string identifier);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) override;

private:
    std::string identifier_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
