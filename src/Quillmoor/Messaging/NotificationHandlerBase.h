/*
 * Takes a notification from its identifier to the manager's queue, with the situation-specific
 * answers left to virtual methods. Initialize and Dispose add and remove the handler at the
 * controller, which later calls ScheduleNotifications with the manager. That leads to
 * ScheduleNotification, where each step can end the attempt: missing configuration or text is
 * logged, while a situation that does not apply or a veto by the filter ends it quietly. The
 * manager is touched only after all these checks have passed.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Quillmoor/Localization/ILocalizationController.h"
#include "Quillmoor/Messaging/IGameNotificationsManager.h"
#include "Quillmoor/Messaging/ILocalNotificationsConfig.h"
#include "Quillmoor/Messaging/ILocalNotificationsMessagesConfig.h"
#include "Quillmoor/Messaging/INotificationController.h"
#include "Quillmoor/Messaging/INotificationHandler.h"
#include "Quillmoor/Messaging/INotificationSchedulingFilter.h"
#include "Quillmoor/Messaging/IRandomSource.h"
#include "Quillmoor/Messaging/LocalNotificationsConfigExtensions.h"
#include "Quillmoor/Messaging/LocalNotificationsMessagesConfigExtensions.h"

namespace Tarnwick::Quillmoor::Messaging {

// The common work of every local-notification handler: it registers with the notification controller
// while the context that made it lives, and for each notification looks up the row and a random message
// of its identifier, asks the handler for the delivery time and whether the situation exists, lets the
// energy filter veto it, localises title and body and queues it with the manager.
template <class TContext>
class NotificationHandlerBase : public INotificationHandler,
                                public Platform::Di::IInitializable,
                                public Platform::IDisposable {
public:
    using ContextOption = Tarnwick::Common::Option<TContext>;

    NotificationHandlerBase(std::shared_ptr<Localization::ILocalizationController> localizationController,
                            std::shared_ptr<INotificationController> notificationController,
                            std::shared_ptr<ILocalNotificationsMessagesConfig> notificationMessagesConfig,
                            std::shared_ptr<INotificationSchedulingFilter> notificationSchedulingFilter,
                            std::shared_ptr<ILocalNotificationsConfig> notificationsConfig,
                            std::shared_ptr<IRandomSource> randomSource)
        : localizationController_(std::move(localizationController)),
          notificationController_(std::move(notificationController)),
          notificationMessagesConfig_(std::move(notificationMessagesConfig)),
          notificationSchedulingFilter_(std::move(notificationSchedulingFilter)),
          notificationsConfig_(std::move(notificationsConfig)),
          randomSource_(std::move(randomSource)) {
        // Tests the members rather than the parameters, which the initialisers have moved from.
        if (!localizationController_ || !notificationController_ || !notificationMessagesConfig_ ||
            !notificationSchedulingFilter_ || !notificationsConfig_ || !randomSource_) {
            throw std::invalid_argument("a notification handler is missing a collaborator");
        }
    }
    // The controller keeps a plain pointer to this object, so it has to be removed before the
    // memory goes. During destruction the call runs this class's Dispose, not an override in a
    // derived class.
    ~NotificationHandlerBase() override { Dispose(); }
    NotificationHandlerBase(const NotificationHandlerBase&) = delete;
    NotificationHandlerBase& operator=(const NotificationHandlerBase&) = delete;

    void Initialize() override {
        // The flag keeps repeated calls from adding the handler to the controller's list twice.
        if (!registered_) {
            notificationController_->RegisterNotificationHandler(*this);
            registered_ = true;
        }
    }
    void Dispose() override {
        // Reads and clears the flag in one step, so the destructor can call this again after an
        // explicit Dispose.
        if (std::exchange(registered_, false)) {
            notificationController_->UnregisterNotificationHandler(*this);
        }
    }

    void ScheduleNotifications(IGameNotificationsManager& manager) override {
        // Passes an empty context, which suits a handler with a single notification. A handler
        // with several can override this method and call ScheduleNotification once for each
        // context.
        ScheduleNotification(manager, {});
    }

protected:
    [[nodiscard]] virtual std::string GetLocalNotificationIdentifier(const ContextOption& context) const = 0;
    // Asked before ShouldCreate, so an implementation must return a time even when the situation
    // does not exist.
    [[nodiscard]] virtual Platform::DateTime GetNotificationDeliveryTime(
        const ContextOption& context) const = 0;
    // Returning false skips the notification without a log entry.
    [[nodiscard]] virtual bool ShouldCreate(const ContextOption& context) const = 0;

    // An empty result makes ScheduleNotification log an error and stop.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const ILocalNotificationConfig>>
    GetLocalNotificationConfig(const std::string& identifier, const ContextOption& /*context*/) const {
        return LocalNotificationsConfigExtensions::GetConfigAsOption(*notificationsConfig_, identifier);
    }

    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const ILocalNotificationMessagesConfig>>
    GetLocalNotificationMessageConfig(const std::string& identifier, const ContextOption& /*context*/) const {
        const auto messages = LocalNotificationsMessagesConfigExtensions::GetMessageConfigs(
            *notificationMessagesConfig_, identifier);
        // The draw below needs at least one message, both for its upper bound and for the
        // remainder.
        if (messages.empty()) {
            TWDebug::LogError("Couldn't find any message configurations with identifier: '" + identifier +
                              "'");
            return {};
        }
        // The bound is exclusive: with three messages the draw is 0, 1 or 2.
        const int pick = randomSource_->Next(static_cast<int>(messages.size()));
        // The remainder keeps the index inside the list whatever the source returns; with three
        // messages, a pick of 4 would select index 1.
        return messages[static_cast<std::size_t>(pick) % messages.size()];
    }

    // The same context goes to every virtual call here, so identifier, texts, time and condition
    // describe one situation.
    void ScheduleNotification(IGameNotificationsManager& manager, const ContextOption& context) {
        const std::string identifier = GetLocalNotificationIdentifier(context);
        const auto config = GetLocalNotificationConfig(identifier, context);
        if (!config.HasValue()) {
            TWDebug::LogError("Failed to create a notification with identifier: " + identifier);
            return;
        }
        const auto messageConfig = GetLocalNotificationMessageConfig(identifier, context);
        if (!messageConfig.HasValue()) {
            TWDebug::LogError("Failed to get a notification messageConfig with identifier: " + identifier);
            return;
        }
        // Kept in a local because the filter and the notification must work with the same time.
        const Platform::DateTime deliveryTime = GetNotificationDeliveryTime(context);
        if (!ShouldCreate(context)) {
            return;
        }
        // HasValue was checked above, so the null fallback is not taken and the row can be
        // dereferenced.
        const auto row = config.GetOrElse(nullptr);
        if (!notificationSchedulingFilter_->ShouldSchedule(*row, deliveryTime)) {
            return;
        }
        // Null when the message row carries no notification. Title and body then stay empty and
        // the check below reports it.
        const auto message = messageConfig.GetOrElse(nullptr)->Notification().GetOrElse(nullptr);
        Tarnwick::Common::Option<std::string> title;
        Tarnwick::Common::Option<std::string> body;
        if (message) {
            title = localizationController_->GetLocalizedStringAsOption(message->TitleIdentifier());
            body = localizationController_->GetLocalizedStringAsOption(message->BodyIdentifier());
        }
        // Both texts are required; a title without a body is not scheduled.
        if (!title.HasValue() || !body.HasValue()) {
            TWDebug::LogError("Failed to get localizations for notification.\nnotificationIdentifier: " +
                              identifier + "\nnotificationConfig:" + row->ToJson());
            return;
        }
        const auto notification = manager.CreateNotification();
        // The manager may have no notification to give, in which case the attempt ends without a
        // log entry.
        if (!notification) {
            return;
        }
        notification->SetTitle(title);
        notification->SetBody(body);
        notification->SetDeliveryTime(deliveryTime);
        // Queued last, once title, body and delivery time are all set.
        manager.ScheduleNotification(notification);
    }

private:
    std::shared_ptr<Localization::ILocalizationController> localizationController_;
    std::shared_ptr<INotificationController> notificationController_;
    std::shared_ptr<ILocalNotificationsMessagesConfig> notificationMessagesConfig_;
    std::shared_ptr<INotificationSchedulingFilter> notificationSchedulingFilter_;
    std::shared_ptr<ILocalNotificationsConfig> notificationsConfig_;
    std::shared_ptr<IRandomSource> randomSource_;
    // True between a successful registration and Dispose.
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Messaging
