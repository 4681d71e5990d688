/*
 * Supplies reminders at set numbers of hours after the player's first session.
 * ScheduleNotifications turns each configured hour count into a context and hands it to the
 * inherited scheduling, whose hooks then work from that context. The delivery time is the session
 * start plus the hours, and a reminder is wanted only while fewer hours than that have passed.
 * Both need the session start, so without one nothing is wanted.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Messaging/IFirstSessionStartTimeProvider.h"
#include "Quillmoor/Messaging/ILocalNotificationsGeneralConfig.h"
#include "Quillmoor/Messaging/NotificationHandlerBase.h"

namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::Messaging {

// Hours after the first session.
struct RetentionNotificationsContext {
    // Counted from the session start, not from now. Zero is also what the handler assumes when it
    // gets no context.
    int32_t Hours = 0;
};

// A reminder some hours after the player's first session; one per configured hour count still ahead.
class RetentionNotificationsHandler final : public NotificationHandlerBase<RetentionNotificationsContext> {
public:
    using Context = RetentionNotificationsContext;
    using Interfaces = Platform::Di::Interfaces<INotificationHandler>;
    using Inject =
        Platform::Di::Inject<Localization::ILocalizationController, INotificationController,
                             ILocalNotificationsMessagesConfig, INotificationSchedulingFilter,
                             ILocalNotificationsConfig, IRandomSource, IFirstSessionStartTimeProvider,
                             Tarnwick::Time::ITimeController, ILocalNotificationsGeneralConfig>;

    // A prefix: the hour count and an "h" follow, so 24 hours gives "Retention:24h".
    static constexpr const char* LOCAL_NOTIFICATION_IDENTIFIER = "Retention:";

    RetentionNotificationsHandler(
        std::shared_ptr<Localization::ILocalizationController> localizationController,
        std::shared_ptr<INotificationController> notificationController,
        std::shared_ptr<ILocalNotificationsMessagesConfig> notificationMessagesConfig,
        std::shared_ptr<INotificationSchedulingFilter> notificationSchedulingFilter,
        std::shared_ptr<ILocalNotificationsConfig> notificationsConfig,
        std::shared_ptr<IRandomSource> randomSource,
        std::shared_ptr<IFirstSessionStartTimeProvider> applicationSessionInfo,
        std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
        std::shared_ptr<ILocalNotificationsGeneralConfig> notificationsGeneralConfig);

    // Reads the configured hours on each call and keeps no record of earlier calls.
    void ScheduleNotifications(IGameNotificationsManager& manager) override;

protected:
    [[nodiscard]] std::string GetLocalNotificationIdentifier(const ContextOption& context) const override;
    [[nodiscard]] Platform::DateTime GetNotificationDeliveryTime(const ContextOption& context) const override;
    [[nodiscard]] bool ShouldCreate(const ContextOption& context) const override;

private:
    // May have no start time to give, but the pointer itself is never null once constructed.
    std::shared_ptr<IFirstSessionStartTimeProvider> applicationSessionInfo_;
    // Used only by ShouldCreate, to measure how long ago the first session was.
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
    std::shared_ptr<ILocalNotificationsGeneralConfig> notificationsGeneralConfig_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
