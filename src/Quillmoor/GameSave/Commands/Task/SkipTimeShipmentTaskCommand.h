#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/GameSave/Commands/Task/TaskSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

// Moves both delivery times of the first shipment with exactly this task id by a number of seconds;
// skipping the wait passes a negative number that puts the delivery in the past.
class SkipTimeShipmentTaskCommand final : public TaskSaveCommandBase {
public:
    SkipTimeShipmentTaskCommand(int32_t deltaTimeInSeconds, std::string taskID);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) override;

private:
    int32_t deltaTimeInSeconds_;
    std::string taskID_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
