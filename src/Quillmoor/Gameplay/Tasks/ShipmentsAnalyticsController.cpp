/*
 * Turns two shipment moments into analytics events, each built as a constant shared object, passed
 * on in the same call and not kept.
 */
#include "Quillmoor/Gameplay/Tasks/ShipmentsAnalyticsController.h"

#include <string>
#include <utility>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentDeliveryStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentsUnlockedAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

ShipmentsAnalyticsController::ShipmentsAnalyticsController(
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController)
    : analyticsController_(std::move(analyticsController)) {}

void ShipmentsAnalyticsController::SendShipmentsUnlocked() {
    // The signal type is the event's interface, while the object created is the concrete class.
    analyticsController_->HandleSignal<IShipmentsUnlockedAnalyticsEvent>(
        std::make_shared<const ShipmentsUnlockedAnalyticsEvent>());
}

void ShipmentsAnalyticsController::SendShipmentDeliveryStarted(int32_t level, std::string_view taskName) {
    // The name is copied into a string, so the event stays valid after the caller's view has
    // expired.
    analyticsController_->HandleSignal<IShipmentDeliveryStartedAnalyticsEvent>(
        std::make_shared<const ShipmentDeliveryStartedAnalyticsEvent>(level, std::string(taskName)));
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
