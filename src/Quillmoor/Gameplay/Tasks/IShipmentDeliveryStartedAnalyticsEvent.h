#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// A shipment's delivery started.
class IShipmentDeliveryStartedAnalyticsEvent {
public:
    virtual ~IShipmentDeliveryStartedAnalyticsEvent() = default;

    // The task's level.
    [[nodiscard]] virtual int32_t Level() const = 0;
    // The task's chain name.
    [[nodiscard]] virtual const std::string& TaskName() const = 0;
    // The event as the providers send it: its name and {"task_name", "level", "task_id"}.
    [[nodiscard]] virtual const char* EventName() const = 0;
    [[nodiscard]] virtual Platform::Json::JsonValue Parameters() const = 0;

protected:
    IShipmentDeliveryStartedAnalyticsEvent() = default;
    IShipmentDeliveryStartedAnalyticsEvent(const IShipmentDeliveryStartedAnalyticsEvent&) = default;
    IShipmentDeliveryStartedAnalyticsEvent& operator=(const IShipmentDeliveryStartedAnalyticsEvent&) =
        default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
