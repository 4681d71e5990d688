#pragma once

#include <memory>
#include <vector>

#include "Quillmoor/Gameplay/Tasks/IReadOnlyTimeTaskModel.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The shipments. Until the tasks land this has none.
class TimeTaskAggregate {
public:
    virtual ~TimeTaskAggregate() = default;

    [[nodiscard]] virtual std::vector<std::shared_ptr<const IReadOnlyTimeTaskModel>> GetShipmentTasks()
        const {
        return {};
    }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
