#pragma once

#include <string>

#include "Quillmoor/GameSave/Commands/Task/TaskSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

// Counts one completion on the first record whose id matches ignoring letter case, appending an inactive
// record when there is none. The active flag is left as it is.
class CompleteTaskCommand final : public TaskSaveCommandBase {
public:
    explicit CompleteTaskCommand(std::string identifier);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) override;

private:
    std::string identifier_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
