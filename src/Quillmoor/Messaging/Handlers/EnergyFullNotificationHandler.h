/*
 * Supplies the notification for the moment energy has fully recharged. The energy controller tells
 * whether a recharge is running and how long it still takes, and the time controller gives the
 * local time that this remainder is added to. Scheduling is inherited, and the three overrides
 * ignore their context because there is one energy store to report on, not a list of items.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Messaging/NotificationHandlerBase.h"
#include "Quillmoor/Messaging/NotificationHandlerBaseContext.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class IEnergyController;
}

namespace Tarnwick::Quillmoor::Messaging {

// Energy is full again.
class EnergyFullNotificationHandler final : public NotificationHandlerBase<NotificationHandlerBaseContext> {
public:
    using Interfaces = Platform::Di::Interfaces<INotificationHandler>;
    using Inject = Platform::Di::Inject<Localization::ILocalizationController, INotificationController,
                                        ILocalNotificationsMessagesConfig, INotificationSchedulingFilter,
                                        ILocalNotificationsConfig, IRandomSource,
                                        PlayerResources::IEnergyController, Tarnwick::Time::ITimeController>;

    // Used whole as the identifier, with no suffix.
    static constexpr const char* LOCAL_NOTIFICATION_IDENTIFIER = "FullEnergy";

    EnergyFullNotificationHandler(
        std::shared_ptr<Localization::ILocalizationController> localizationController,
        std::shared_ptr<INotificationController> notificationController,
        std::shared_ptr<ILocalNotificationsMessagesConfig> notificationMessagesConfig,
        std::shared_ptr<INotificationSchedulingFilter> notificationSchedulingFilter,
        std::shared_ptr<ILocalNotificationsConfig> notificationsConfig,
        std::shared_ptr<IRandomSource> randomSource,
        std::shared_ptr<PlayerResources::IEnergyController> energyController,
        std::shared_ptr<Tarnwick::Time::ITimeController> timeController);

protected:
    [[nodiscard]] std::string GetLocalNotificationIdentifier(const ContextOption& context) const override;
    [[nodiscard]] Platform::DateTime GetNotificationDeliveryTime(const ContextOption& context) const override;
    [[nodiscard]] bool ShouldCreate(const ContextOption& context) const override;

private:
    // Gives a remaining duration, not a point in time, which is why this handler also needs a
    // clock. Never null once constructed.
    std::shared_ptr<PlayerResources::IEnergyController> energyController_;
    // Read on its local clock, so the sum needs no conversion from UTC. Never null once
    // constructed.
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
