#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/GameSave/Commands/Task/TaskSaveCommandBase.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskSettings.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task {

// Creates a shipment in front of the others (newest first), with the task id and track of its settings row
// and the drawn reward list itself.
class StartShipmentTaskCommand final : public TaskSaveCommandBase {
public:
    // The settings row is read now; the reward list is kept and later stored as it is (null stores an empty
    // list).
    StartShipmentTaskCommand(const Gameplay::Tasks::TimeTaskSettings& timeTaskSettings,
                             std::shared_ptr<std::vector<std::string>> rewards);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::TaskSave& save) override;

private:
    std::string taskId_;
    int32_t track_;
    std::shared_ptr<std::vector<std::string>> rewards_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Task
