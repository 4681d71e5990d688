/*
 * Supplies the notification for a chest that is being opened, with the chest aggregate as the one
 * source of its state and timing. Scheduling is inherited; the class overrides only the hooks that
 * give the identifier, the delivery time and whether the notification is wanted. All three ignore
 * the context they are handed, so the result depends on the aggregate's state at the moment of the
 * call.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Messaging/NotificationHandlerBase.h"
#include "Quillmoor/Messaging/NotificationHandlerBaseContext.h"

namespace Tarnwick::Quillmoor::Items {
class ChestAggregate;
}

namespace Tarnwick::Quillmoor::Messaging {

// The first chest opening on the board is done.
class ChestReadyForOpeningNotificationHandler final
    : public NotificationHandlerBase<NotificationHandlerBaseContext> {
public:
    using Interfaces = Platform::Di::Interfaces<INotificationHandler>;
    using Inject = Platform::Di::Inject<Localization::ILocalizationController, INotificationController,
                                        ILocalNotificationsMessagesConfig, INotificationSchedulingFilter,
                                        ILocalNotificationsConfig, IRandomSource, Items::ChestAggregate>;

    // The complete identifier: nothing is appended to it, whereas the spawner and retention
    // handlers use theirs as a prefix.
    static constexpr const char* LOCAL_NOTIFICATION_IDENTIFIER = "ChestOpen";

    ChestReadyForOpeningNotificationHandler(
        std::shared_ptr<Localization::ILocalizationController> localizationController,
        std::shared_ptr<INotificationController> notificationController,
        std::shared_ptr<ILocalNotificationsMessagesConfig> notificationMessagesConfig,
        std::shared_ptr<INotificationSchedulingFilter> notificationSchedulingFilter,
        std::shared_ptr<ILocalNotificationsConfig> notificationsConfig,
        std::shared_ptr<IRandomSource> randomSource, std::shared_ptr<Items::ChestAggregate> chestAggregate);

protected:
    [[nodiscard]] std::string GetLocalNotificationIdentifier(const ContextOption& context) const override;
    [[nodiscard]] Platform::DateTime GetNotificationDeliveryTime(const ContextOption& context) const override;
    [[nodiscard]] bool ShouldCreate(const ContextOption& context) const override;

private:
    // The constructor throws when this is null, so the overrides dereference it without a check.
    std::shared_ptr<Items::ChestAggregate> chestAggregate_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
