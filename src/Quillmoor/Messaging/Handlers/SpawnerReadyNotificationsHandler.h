/*
 * Supplies a notification for each configured spawner type that is recharging. The general config
 * names the types, ScheduleNotifications wraps each in a context, and the overrides look that type
 * up in the spawner aggregate. The type therefore travels in the context and the handler holds no
 * per-type state.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Messaging/ILocalNotificationsGeneralConfig.h"
#include "Quillmoor/Messaging/NotificationHandlerBase.h"

namespace Tarnwick::Quillmoor::Items {
class SpawnerAggregate;
}

namespace Tarnwick::Quillmoor::Messaging {

// One spawner type of "LocalNotificationsGeneralConfig".
struct SpawnerReadyNotificationsContext {
    // Serves both as the lookup key in the aggregate and as the end of the notification
    // identifier, so changing its text changes both.
    std::string SpawnerType;
};

// A generator type recharged; one notification per configured spawner type.
class SpawnerReadyNotificationsHandler final
    : public NotificationHandlerBase<SpawnerReadyNotificationsContext> {
public:
    using Context = SpawnerReadyNotificationsContext;
    using Interfaces = Platform::Di::Interfaces<INotificationHandler>;
    using Inject = Platform::Di::Inject<Localization::ILocalizationController, INotificationController,
                                        ILocalNotificationsMessagesConfig, INotificationSchedulingFilter,
                                        ILocalNotificationsConfig, IRandomSource, Items::SpawnerAggregate,
                                        ILocalNotificationsGeneralConfig>;

    // A prefix that the spawner type is appended to, so that each type has an identifier of its
    // own.
    static constexpr const char* LOCAL_NOTIFICATION_IDENTIFIER = "SpawnerReady:";

    SpawnerReadyNotificationsHandler(
        std::shared_ptr<Localization::ILocalizationController> localizationController,
        std::shared_ptr<INotificationController> notificationController,
        std::shared_ptr<ILocalNotificationsMessagesConfig> notificationMessagesConfig,
        std::shared_ptr<INotificationSchedulingFilter> notificationSchedulingFilter,
        std::shared_ptr<ILocalNotificationsConfig> notificationsConfig,
        std::shared_ptr<IRandomSource> randomSource,
        std::shared_ptr<Items::SpawnerAggregate> spawnerAggregate,
        std::shared_ptr<ILocalNotificationsGeneralConfig> notificationsGeneralConfig);

    // Replaces the inherited version because there is one context per configured type, not a
    // single notification.
    void ScheduleNotifications(IGameNotificationsManager& manager) override;

protected:
    [[nodiscard]] std::string GetLocalNotificationIdentifier(const ContextOption& context) const override;
    [[nodiscard]] Platform::DateTime GetNotificationDeliveryTime(const ContextOption& context) const override;
    [[nodiscard]] bool ShouldCreate(const ContextOption& context) const override;

private:
    // Its ready times are used as they come, on the local clock, unlike the UTC times of the chest
    // and shipment handlers.
    std::shared_ptr<Items::SpawnerAggregate> spawnerAggregate_;
    // Decides which types are considered at all: a recharging spawner whose type is not listed
    // gets no context from this handler.
    std::shared_ptr<ILocalNotificationsGeneralConfig> notificationsGeneralConfig_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
