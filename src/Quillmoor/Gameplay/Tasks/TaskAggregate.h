#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class IReadOnlyTimeTaskModel;

// Task queries of other features. Until the shipments land this prices nothing.
class TaskAggregate {
public:
    virtual ~TaskAggregate() = default;

    // Gems to skip the rest of a shipment's wait.
    [[nodiscard]] virtual int32_t GetSpeedUpPrice(const IReadOnlyTimeTaskModel& /*task*/) const { return 0; }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
