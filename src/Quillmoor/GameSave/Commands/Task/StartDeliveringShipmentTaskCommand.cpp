/*
 * Finds a shipment by task id and writes the delivery state that was fixed when the command was
 * built.
 */
#include "Quillmoor/GameSave/Commands/Task/StartDeliveringShipmentTaskCommand.h"

#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

StartDeliveringShipmentTaskCommand::StartDeliveringShipmentTaskCommand(
    const Platform::DateTime& startDeliveryTime, const Platform::DateTime& endDeliveryTime,
    std::string taskID)
    : startDeliveryTime_(startDeliveryTime), endDeliveryTime_(endDeliveryTime), taskID_(std::move(taskID)) {}

void StartDeliveringShipmentTaskCommand::Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) {
    for (const auto& shipment : save.ShipmentTasks()) {
        // Ids need not be unique in the list: the return below leaves later shipments with the
        // same id untouched. Without a match the save stays as it is.
        if (shipment->TaskId() == taskID_) {
            shipment->SetStartedDelivery(true);
            shipment->SetStartDeliveryTime(startDeliveryTime_);
            shipment->SetEndDeliveryTime(endDeliveryTime_);
            return;
        }
    }
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
