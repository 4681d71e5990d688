#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Messaging/INotificationSchedulingFilter.h"

namespace Tarnwick::Quillmoor::PlayerResources {
class IEnergyController;
}

namespace Tarnwick::Quillmoor::Messaging {

// Vetoes a notification whose row asks for more energy than the player will have at its delivery time.
class NotificationSchedulingFilter final : public INotificationSchedulingFilter {
public:
    using Interfaces = Platform::Di::Interfaces<INotificationSchedulingFilter>;
    using Inject = Platform::Di::Inject<PlayerResources::IEnergyController>;

    explicit NotificationSchedulingFilter(
        std::shared_ptr<PlayerResources::IEnergyController> energyController);

    [[nodiscard]] bool ShouldSchedule(const ILocalNotificationConfig& config,
                                      Platform::DateTime deliveryTime) const override;

private:
    std::shared_ptr<PlayerResources::IEnergyController> energyController_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
