/*
 * Declares a stateless sender for shipment analytics, registered under its interface and given the
 * dispatcher by constructor injection.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gameplay/Tasks/IShipmentsAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
class IAnalyticsController;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Builds the shipments' analytics events and hands each to the dispatcher at once.
class ShipmentsAnalyticsController final : public IShipmentsAnalyticsController {
public:
    using Inject = Platform::Di::Inject<Analytics::IAnalyticsController>;
    using Interfaces = Platform::Di::Interfaces<IShipmentsAnalyticsController>;

    explicit ShipmentsAnalyticsController(
        std::shared_ptr<Analytics::IAnalyticsController> analyticsController);

    void SendShipmentsUnlocked() override;
    // `taskName` has to stay valid only during the call, because the event gets its own copy.
    void SendShipmentDeliveryStarted(int32_t level, std::string_view taskName) override;

private:
    // Shared ownership keeps the dispatcher alive as long as this object.
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
