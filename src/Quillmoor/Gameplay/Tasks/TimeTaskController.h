#pragma once

#include <functional>
#include <string_view>

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TaskData;

// The shipment records of shipment tasks. Until the shipments land there are none to make or delete.
class TimeTaskController {
public:
    virtual ~TimeTaskController() = default;

    // Makes sure a shipment task has its record; nothing for other tasks.
    virtual void TryToStartShipmentTask(std::string_view /*taskId*/) {}
    virtual void DeleteTimeTaskModel(std::string_view /*taskId*/) {}
    virtual void DeleteTimeTaskModel(const std::function<bool(const TaskData&)>& /*predicate*/) {}
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
