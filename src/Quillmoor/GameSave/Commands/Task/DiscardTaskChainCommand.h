#pragma once

#include <string>

#include "Quillmoor/GameSave/Commands/Task/TaskSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

// Drops a task chain: every task whose id begins with the chain id (case-sensitive) becomes inactive,
// tasks without an id excepted; tasks of another chain whose id merely begins alike are caught too. Then
// the first chain record whose id matches ignoring letter case is no longer accepted.
class DiscardTaskChainCommand final : public TaskSaveCommandBase {
public:
    explicit DiscardTaskChainCommand(std::string taskChainID);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) override;

private:
    std::string taskChainID_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
