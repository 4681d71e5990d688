#pragma once

#include <string>

#include "Quillmoor/GameSave/Commands/Task/TaskSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

// Accepts a task chain: the first chain record whose id matches ignoring letter case is marked accepted,
// else an accepted record is appended.
class AcceptTaskChainCommand final : public TaskSaveCommandBase {
public:
    explicit AcceptTaskChainCommand(std::string taskChainID);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) override;

private:
    std::string taskChainID_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
