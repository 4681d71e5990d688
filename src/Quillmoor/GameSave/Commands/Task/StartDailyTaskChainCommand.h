#pragma once

#include <memory>

#include "Quillmoor/GameSave/Commands/Task/TaskSaveCommandBase.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskChainModel.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

// Appends the given daily chain record itself to the daily chains.
class StartDailyTaskChainCommand final : public TaskSaveCommandBase {
public:
    // Throws std::invalid_argument for a null record.
    explicit StartDailyTaskChainCommand(
        std::shared_ptr<Gameplay::Tasks::DailyTasks::DailyTaskChainModel> dailyTaskChainModel);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) override;

private:
    std::shared_ptr<Gameplay::Tasks::DailyTasks::DailyTaskChainModel> dailyTaskChainModel_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
