/*
 * Abstract outlet for two shipment events, the unlock and the start of a delivery. Callers hand
 * over plain values and need no event types of their own.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The shipments' analytics events.
class IShipmentsAnalyticsController {
public:
    virtual ~IShipmentsAnalyticsController() = default;

    virtual void SendShipmentsUnlocked() = 0;
    // The task's level and chain name.
    virtual void SendShipmentDeliveryStarted(int32_t level, std::string_view taskName) = 0;

protected:
    // Protected, so only derived classes can construct or copy this base.
    IShipmentsAnalyticsController() = default;
    IShipmentsAnalyticsController(const IShipmentsAnalyticsController&) = default;
    IShipmentsAnalyticsController& operator=(const IShipmentsAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
