/*
 * Binds the shared task-level event to the name a started delivery is reported under; the base's
 * constructors are inherited, so an instance is built from the same arguments as the base.
 */
#pragma once

#include "Quillmoor/Gameplay/Tasks/IShipmentDeliveryStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/TaskLevelAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Sent as "timetask_delivery_started".
class ShipmentDeliveryStartedAnalyticsEvent final
    : public TaskLevelAnalyticsEvent<IShipmentDeliveryStartedAnalyticsEvent> {
public:
    static constexpr const char* Name = "timetask_delivery_started";

    using TaskLevelAnalyticsEvent::TaskLevelAnalyticsEvent;

    [[nodiscard]] const char* EventName() const override { return Name; }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
