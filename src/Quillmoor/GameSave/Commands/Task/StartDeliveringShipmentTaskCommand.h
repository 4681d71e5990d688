#pragma once

#include <string>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/Task/TaskSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

// Starts the delivery of the first shipment with exactly this task id: it is marked started and gets both
// delivery times.
class StartDeliveringShipmentTaskCommand final : public TaskSaveCommandBase {
public:
    StartDeliveringShipmentTaskCommand(const Platform::DateTime& startDeliveryTime,
                                       const Platform::DateTime& endDeliveryTime, std::string taskID);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) override;

private:
    Platform::DateTime startDeliveryTime_;
    Platform::DateTime endDeliveryTime_;
    std::string taskID_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
