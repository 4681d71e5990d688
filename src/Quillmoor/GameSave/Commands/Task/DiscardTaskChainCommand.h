#pragma once

#include <string>

#include "Quillmoor/GameSave/Commands/Task/TaskSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

// Drops a task chain: every task of the chain (its name and a level, case-sensitive) becomes inactive, while
// a chain whose name merely begins alike ("DailyBake1" for "Daily") keeps its tasks. Then the first chain
// record whose id matches ignoring letter case is no longer accepted.
class DiscardTaskChainCommand final : public TaskSaveCommandBase {
public:
    explicit DiscardTaskChainCommand(std::string taskChainID);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) override;

private:
    std::string taskChainID_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
