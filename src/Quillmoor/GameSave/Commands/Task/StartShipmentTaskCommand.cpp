/*
 * Builds a new shipment record from values taken at construction and puts it at the head of the
 * save's shipment list.
 */
#include "Quillmoor/GameSave/Commands/Task/StartShipmentTaskCommand.h"

#include <utility>

#include "Quillmoor/Gameplay/Tasks/TimeTaskModel.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

StartShipmentTaskCommand::StartShipmentTaskCommand(const Gameplay::Tasks::TimeTaskSettings& timeTaskSettings,
                                                   std::shared_ptr<std::vector<std::string>> rewards)
    : taskId_(timeTaskSettings.TaskId), track_(timeTaskSettings.Track), rewards_(std::move(rewards)) {}

void StartShipmentTaskCommand::Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) {
    auto shipment = std::make_shared<Gameplay::Tasks::TimeTaskModel>();
    shipment->SetTaskId(taskId_);
    shipment->SetTrack(track_);
    shipment->SetRewards(rewards_);
    // Commands that stop at the first matching id, such as StartDeliveringShipmentTaskCommand,
    // therefore reach the newest shipment when an id occurs twice. No check for an existing id is
    // made here.
    save.ShipmentTasks().insert(save.ShipmentTasks().begin(), std::move(shipment));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
