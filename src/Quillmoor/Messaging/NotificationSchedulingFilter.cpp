/*
 * Compares the energy a row asks for with the energy estimated for the delivery time, and only
 * reads the controller.
 */
#include "Quillmoor/Messaging/NotificationSchedulingFilter.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/Messaging/ILocalNotificationConfig.h"
#include "Quillmoor/PlayerResources/IEnergyController.h"

namespace Tarnwick::Quillmoor::Messaging {

NotificationSchedulingFilter::NotificationSchedulingFilter(
    std::shared_ptr<PlayerResources::IEnergyController> energyController)
    : energyController_(std::move(energyController)) {
    // ShouldSchedule dereferences the controller without a check, so null is refused here.
    if (!energyController_) {
        throw std::invalid_argument("NotificationSchedulingFilter needs the energy controller");
    }
}

bool NotificationSchedulingFilter::ShouldSchedule(const ILocalNotificationConfig& config,
                                                  Platform::DateTime deliveryTime) const {
    // A row without a constraint passes. With a minimum of 20, an estimate of 20 passes and 19 is
    // refused.
    return config.EnergyConstraint().Match(
        [this, deliveryTime](const std::shared_ptr<const IEnergyConstraintConfigAttribute>& constraint) {
            return energyController_->GetEstimatedEnergyAt(deliveryTime) >= constraint->MinEnergy();
        },
        [] { return true; });
}

}  // namespace Tarnwick::Quillmoor::Messaging
