#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Quillmoor/GameSave/Commands/Task/TaskSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

// Removes every shipment whose task id matches ignoring letter case; without an id nothing changes.
class RemoveShipmentTaskCommand final : public TaskSaveCommandBase {
public:
    explicit RemoveShipmentTaskCommand(Tarnwick::Common::Option<std::string> shipmentTaskID);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) override;

private:
    Tarnwick::Common::Option<std::string> shipmentTaskID_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
