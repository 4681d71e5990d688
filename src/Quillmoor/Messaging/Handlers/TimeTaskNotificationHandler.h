/*
 * Supplies notifications for shipments on their way to the player. The time task aggregate lists
 * the shipments in progress, ScheduleNotifications makes a context from each, and the overrides
 * ask the same aggregate for that shipment's end time and whether its delivery has started. The
 * end time is converted from UTC to the device's local clock.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Messaging/NotificationHandlerBase.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TimeTaskAggregate;
}

namespace Tarnwick::Quillmoor::Messaging {

// One shipment in delivery.
struct TimeTaskNotificationContext {
    // The key for the aggregate's end time and delivery state; the handler passes it through
    // unchanged.
    std::string TimeTaskIdentifier;
};

// A shipment arrived; one notification per shipment in delivery.
class TimeTaskNotificationHandler final : public NotificationHandlerBase<TimeTaskNotificationContext> {
public:
    using Context = TimeTaskNotificationContext;
    using Interfaces = Platform::Di::Interfaces<INotificationHandler>;
    using Inject =
        Platform::Di::Inject<Localization::ILocalizationController, INotificationController,
                             ILocalNotificationsMessagesConfig, INotificationSchedulingFilter,
                             ILocalNotificationsConfig, IRandomSource, Gameplay::Tasks::TimeTaskAggregate>;

    static constexpr const char* LOCAL_NOTIFICATION_IDENTIFIER = "ShipmentArrive";

    TimeTaskNotificationHandler(std::shared_ptr<Localization::ILocalizationController> localizationController,
                                std::shared_ptr<INotificationController> notificationController,
                                std::shared_ptr<ILocalNotificationsMessagesConfig> notificationMessagesConfig,
                                std::shared_ptr<INotificationSchedulingFilter> notificationSchedulingFilter,
                                std::shared_ptr<ILocalNotificationsConfig> notificationsConfig,
                                std::shared_ptr<IRandomSource> randomSource,
                                std::shared_ptr<Gameplay::Tasks::TimeTaskAggregate> timeTaskAggregate);

    // Makes one pass over the shipments in progress at the time of the call, so a shipment started
    // later is picked up only by another call. With none in progress it does nothing.
    void ScheduleNotifications(IGameNotificationsManager& manager) override;

protected:
    [[nodiscard]] std::string GetLocalNotificationIdentifier(const ContextOption& context) const override;
    [[nodiscard]] Platform::DateTime GetNotificationDeliveryTime(const ContextOption& context) const override;
    [[nodiscard]] bool ShouldCreate(const ContextOption& context) const override;

private:
    // The one source for the list, the end times and the delivery state. Never null once
    // constructed.
    std::shared_ptr<Gameplay::Tasks::TimeTaskAggregate> timeTaskAggregate_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
