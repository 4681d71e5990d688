/*
 * Erases the shipment records whose task id matches ignoring letter case, provided the command was
 * given an id.
 */
#include "Quillmoor/GameSave/Commands/Task/RemoveShipmentTaskCommand.h"

#include <utility>
#include <vector>

#include "Common/Utility/AsciiCase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

RemoveShipmentTaskCommand::RemoveShipmentTaskCommand(Tarnwick::Common::Option<std::string> shipmentTaskID)
    : shipmentTaskID_(std::move(shipmentTaskID)) {}

void RemoveShipmentTaskCommand::Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) {
    // An empty option skips the body, so a command without an id removes nothing.
    shipmentTaskID_.MatchSome([&save](const std::string& id) {
        // Every match goes, not just the first.
        std::erase_if(save.ShipmentTasks(), [&id](const auto& shipment) {
            return Tarnwick::Utility::EqualsIgnoreCase(shipment->TaskId(), id);
        });
    });
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
