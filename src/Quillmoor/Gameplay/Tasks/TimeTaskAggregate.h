#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Quillmoor/Gameplay/Tasks/IReadOnlyTimeTaskModel.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The shipments. Until the shipments land this has none.
class TimeTaskAggregate {
public:
    virtual ~TimeTaskAggregate() = default;

    [[nodiscard]] virtual std::vector<std::shared_ptr<const IReadOnlyTimeTaskModel>> GetShipmentTasks()
        const {
        return {};
    }
    // The task has a shipment record.
    [[nodiscard]] virtual bool HasTimeTaskModel(std::string_view /*taskId*/) const { return false; }
    [[nodiscard]] virtual bool StartedDelivery(std::string_view /*taskId*/) const { return false; }
    // The delivery has started and its end has passed.
    [[nodiscard]] virtual bool EndedDelivery(std::string_view /*taskId*/) const { return false; }
    // Whole seconds until the delivery ends, negative once it has.
    [[nodiscard]] virtual int32_t GetSecondsTillDeliveryDone(std::string_view /*taskId*/) const { return 0; }
    // The player levels at which the shipment tracks open, in track order; empty without tracks.
    [[nodiscard]] virtual std::vector<int32_t> GetUnlockLevels() const { return {}; }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
