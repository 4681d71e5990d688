/*
 * Implements the five notification handlers, which share one pattern: a base class does the
 * scheduling, and each handler answers what the identifier is, when to deliver and whether to
 * create. The spawner, shipment and retention handlers also override ScheduleNotifications to pass
 * one context per item to the inherited ScheduleNotification; the energy and chest handlers have
 * no per-item data and ignore the context. Delivery times leave here on the device's local clock,
 * so sources that keep UTC go through UtcToLocal, while the energy and spawner times are local
 * already. Where a time cannot be determined, most handlers answer DateTime::MinValue, and energy
 * falls back to the current time.
 */
#include <string>
#include <utility>

#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Items/ChestAggregate.h"
#include "Quillmoor/Items/SpawnerAggregate.h"
#include "Quillmoor/Messaging/Handlers/ChestReadyForOpeningNotificationHandler.h"
#include "Quillmoor/Messaging/Handlers/EnergyFullNotificationHandler.h"
#include "Quillmoor/Messaging/Handlers/RetentionNotificationsHandler.h"
#include "Quillmoor/Messaging/Handlers/SpawnerReadyNotificationsHandler.h"
#include "Quillmoor/Messaging/Handlers/TimeTaskNotificationHandler.h"
#include "Quillmoor/PlayerResources/IEnergyController.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Messaging {

namespace {

// The manager compares delivery times with the device's local wall clock.
Platform::DateTime UtcToLocal(Platform::DateTime utc) {
    // SpecifyKind only relabels the value and leaves its clock reading alone; ToLocalTime then
    // does the shift. Labelling first makes the conversion start from UTC whatever kind the source
    // had set. On a device two hours ahead of UTC, 12:00 becomes 14:00. A value that is already
    // local must not be passed in, as it would be shifted a second time.
    return utc.SpecifyKind(Platform::DateTimeKind::Utc).ToLocalTime();
}

// Turns a null dependency into an exception at construction, so the overrides can dereference
// their members freely. The constructors call it for this check alone and drop the returned
// reference.
template <class T>
const T& Required(const std::shared_ptr<T>& dependency) {
    if (!dependency) {
        // Thrown from a constructor body, this leaves no handler object behind; the base and the
        // members built so far are destroyed as usual.
        throw std::invalid_argument("a notification handler is missing a collaborator");
    }
    return *dependency;
}

}  // namespace

// Energy full -----------------------------------------------------------------------------------------------

EnergyFullNotificationHandler::EnergyFullNotificationHandler(
    std::shared_ptr<Localization::ILocalizationController> localizationController,
    std::shared_ptr<INotificationController> notificationController,
    std::shared_ptr<ILocalNotificationsMessagesConfig> notificationMessagesConfig,
    std::shared_ptr<INotificationSchedulingFilter> notificationSchedulingFilter,
    std::shared_ptr<ILocalNotificationsConfig> notificationsConfig,
    std::shared_ptr<IRandomSource> randomSource,
    std::shared_ptr<PlayerResources::IEnergyController> energyController,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController)
    : NotificationHandlerBase(std::move(localizationController), std::move(notificationController),
                              std::move(notificationMessagesConfig), std::move(notificationSchedulingFilter),
                              std::move(notificationsConfig), std::move(randomSource)),
      energyController_(std::move(energyController)),
      timeController_(std::move(timeController)) {
    // The member is tested, not the parameter, because the parameter has been moved from by now
    // and is empty.
    Required(energyController_);
    Required(timeController_);
}

std::string EnergyFullNotificationHandler::GetLocalNotificationIdentifier(
    const ContextOption& /*context*/) const {
    return LOCAL_NOTIFICATION_IDENTIFIER;
}

Platform::DateTime EnergyFullNotificationHandler::GetNotificationDeliveryTime(
    const ContextOption& /*context*/) const {
    // The time until full is relative, so it is added to the current local time: at 18:00 with 25
    // minutes left the result is 18:25. With no time available the addition is zero and the result
    // is simply now. Each call reads the clock again, so two calls can differ slightly.
    return timeController_->CurrentLocal().Add(
        energyController_->GetTimeWhenEnergyIsFull().GetOrElse(Platform::TimeSpan::Zero()));
}

bool EnergyFullNotificationHandler::ShouldCreate(const ContextOption& /*context*/) const {
    // This decides on the recharge state alone; it does not look at whether a remaining time is
    // available.
    return energyController_->IsEnergyRecharging();
}

// Chest open ------------------------------------------------------------------------------------------------

ChestReadyForOpeningNotificationHandler::ChestReadyForOpeningNotificationHandler(
    std::shared_ptr<Localization::ILocalizationController> localizationController,
    std::shared_ptr<INotificationController> notificationController,
    std::shared_ptr<ILocalNotificationsMessagesConfig> notificationMessagesConfig,
    std::shared_ptr<INotificationSchedulingFilter> notificationSchedulingFilter,
    std::shared_ptr<ILocalNotificationsConfig> notificationsConfig,
    std::shared_ptr<IRandomSource> randomSource, std::shared_ptr<Items::ChestAggregate> chestAggregate)
    : NotificationHandlerBase(std::move(localizationController), std::move(notificationController),
                              std::move(notificationMessagesConfig), std::move(notificationSchedulingFilter),
                              std::move(notificationsConfig), std::move(randomSource)),
      chestAggregate_(std::move(chestAggregate)) {
    // Checks only this handler's own dependency; the other six pointers have been handed to the
    // base class.
    Required(chestAggregate_);
}

std::string ChestReadyForOpeningNotificationHandler::GetLocalNotificationIdentifier(
    const ContextOption& /*context*/) const {
    return LOCAL_NOTIFICATION_IDENTIFIER;
}

Platform::DateTime ChestReadyForOpeningNotificationHandler::GetNotificationDeliveryTime(
    const ContextOption& /*context*/) const {
    // Empty when there is no ready time. The value is copied into a local so that the test and the
    // conversion use the same answer.
    const auto ready = chestAggregate_->GetTimeWhenChestOpeningIsReady();
    // The aggregate's time is treated as UTC and converted. MinValue is returned unconverted, so
    // callers can compare with it exactly.
    return ready ? UtcToLocal(*ready) : Platform::DateTime::MinValue();
}

bool ChestReadyForOpeningNotificationHandler::ShouldCreate(const ContextOption& /*context*/) const {
    // Asked separately from the ready time, so the two answers agree only as long as the aggregate
    // does not change between the calls.
    return chestAggregate_->IsOpeningChest();
}

// Spawner ready ---------------------------------------------------------------------------------------------

SpawnerReadyNotificationsHandler::SpawnerReadyNotificationsHandler(
    std::shared_ptr<Localization::ILocalizationController> localizationController,
    std::shared_ptr<INotificationController> notificationController,
    std::shared_ptr<ILocalNotificationsMessagesConfig> notificationMessagesConfig,
    std::shared_ptr<INotificationSchedulingFilter> notificationSchedulingFilter,
    std::shared_ptr<ILocalNotificationsConfig> notificationsConfig,
    std::shared_ptr<IRandomSource> randomSource, std::shared_ptr<Items::SpawnerAggregate> spawnerAggregate,
    std::shared_ptr<ILocalNotificationsGeneralConfig> notificationsGeneralConfig)
    : NotificationHandlerBase(std::move(localizationController), std::move(notificationController),
                              std::move(notificationMessagesConfig), std::move(notificationSchedulingFilter),
                              std::move(notificationsConfig), std::move(randomSource)),
      spawnerAggregate_(std::move(spawnerAggregate)),
      notificationsGeneralConfig_(std::move(notificationsGeneralConfig)) {
    // Both pointers are needed later: the config for the list of types, the aggregate for the
    // state of each type.
    Required(spawnerAggregate_);
    Required(notificationsGeneralConfig_);
}

void SpawnerReadyNotificationsHandler::ScheduleNotifications(IGameNotificationsManager& manager) {
    // The list is taken as configured, with no filter here: whether a type is recharging is left
    // to ShouldCreate. An empty list schedules nothing, and a type listed twice is passed on twice
    // with the same identifier.
    for (const std::string& spawnerType : notificationsGeneralConfig_->SpawnerTypes()) {
        ScheduleNotification(manager, Context{spawnerType});
    }
}

std::string SpawnerReadyNotificationsHandler::GetLocalNotificationIdentifier(
    const ContextOption& context) const {
    // The type is appended to keep the types apart: a type named "Mill" gives "SpawnerReady:Mill".
    // Without a context only the prefix remains.
    return LOCAL_NOTIFICATION_IDENTIFIER +
           context.Match([](const Context& value) { return value.SpawnerType; },
                         [] { return std::string(); });
}

Platform::DateTime SpawnerReadyNotificationsHandler::GetNotificationDeliveryTime(
    const ContextOption& context) const {
    // The first function runs when there is a context, the second when there is none; a missing
    // context and a type without a ready time both end in MinValue.
    return context.Match(
        [this](const Context& value) {
            // Already on the device's local clock.
            const auto ready = spawnerAggregate_->GetTimeWhenSpawnerIsReady(value.SpawnerType);
            // Passing this through UtcToLocal like the chest and shipment times would shift it by
            // the device's offset.
            return ready ? *ready : Platform::DateTime::MinValue();
        },
        [] { return Platform::DateTime::MinValue(); });
}

bool SpawnerReadyNotificationsHandler::ShouldCreate(const ContextOption& context) const {
    // Exists is false without a context, so nothing is created unless a spawner type is named.
    return context.Exists(
        [this](const Context& value) { return spawnerAggregate_->IsSpawnerRecharging(value.SpawnerType); });
}

// Shipment arrived ------------------------------------------------------------------------------------------

TimeTaskNotificationHandler::TimeTaskNotificationHandler(
    std::shared_ptr<Localization::ILocalizationController> localizationController,
    std::shared_ptr<INotificationController> notificationController,
    std::shared_ptr<ILocalNotificationsMessagesConfig> notificationMessagesConfig,
    std::shared_ptr<INotificationSchedulingFilter> notificationSchedulingFilter,
    std::shared_ptr<ILocalNotificationsConfig> notificationsConfig,
    std::shared_ptr<IRandomSource> randomSource,
    std::shared_ptr<Gameplay::Tasks::TimeTaskAggregate> timeTaskAggregate)
    : NotificationHandlerBase(std::move(localizationController), std::move(notificationController),
                              std::move(notificationMessagesConfig), std::move(notificationSchedulingFilter),
                              std::move(notificationsConfig), std::move(randomSource)),
      timeTaskAggregate_(std::move(timeTaskAggregate)) {
    // Needed by the scheduling loop as well as by the overrides, so a null would fail on first
    // use.
    Required(timeTaskAggregate_);
}

void TimeTaskNotificationHandler::ScheduleNotifications(IGameNotificationsManager& manager) {
    // The items come from the current game state here, not from a config, so the set of contexts
    // can differ from one call to the next.
    for (const std::string& taskId : timeTaskAggregate_->GetShipmentsInProgress()) {
        ScheduleNotification(manager, Context{taskId});
    }
}

std::string TimeTaskNotificationHandler::GetLocalNotificationIdentifier(
    const ContextOption& /*context*/) const {
    return LOCAL_NOTIFICATION_IDENTIFIER;
}

Platform::DateTime TimeTaskNotificationHandler::GetNotificationDeliveryTime(
    const ContextOption& context) const {
    return context.Match(
        [this](const Context& value) {
            // Two optional values are resolved in turn: the context outside, the shipment's end
            // time inside. Only a real end time is converted from UTC; either one missing gives
            // MinValue.
            return timeTaskAggregate_->GetEndDeliveryTimeForShipment(value.TimeTaskIdentifier)
                .Match([](const Platform::DateTime& end) { return UtcToLocal(end); },
                       [] { return Platform::DateTime::MinValue(); });
        },
        [] { return Platform::DateTime::MinValue(); });
}

bool TimeTaskNotificationHandler::ShouldCreate(const ContextOption& context) const {
    // The aggregate is asked again for this one shipment, so the answer does not rely on the
    // context having come from the loop in ScheduleNotifications.
    return context.Exists([this](const Context& value) {
        return timeTaskAggregate_->StartedDelivery(value.TimeTaskIdentifier);
    });
}

// Retention -------------------------------------------------------------------------------------------------

RetentionNotificationsHandler::RetentionNotificationsHandler(
    std::shared_ptr<Localization::ILocalizationController> localizationController,
    std::shared_ptr<INotificationController> notificationController,
    std::shared_ptr<ILocalNotificationsMessagesConfig> notificationMessagesConfig,
    std::shared_ptr<INotificationSchedulingFilter> notificationSchedulingFilter,
    std::shared_ptr<ILocalNotificationsConfig> notificationsConfig,
    std::shared_ptr<IRandomSource> randomSource,
    std::shared_ptr<IFirstSessionStartTimeProvider> applicationSessionInfo,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
    std::shared_ptr<ILocalNotificationsGeneralConfig> notificationsGeneralConfig)
    : NotificationHandlerBase(std::move(localizationController), std::move(notificationController),
                              std::move(notificationMessagesConfig), std::move(notificationSchedulingFilter),
                              std::move(notificationsConfig), std::move(randomSource)),
      applicationSessionInfo_(std::move(applicationSessionInfo)),
      timeController_(std::move(timeController)),
      notificationsGeneralConfig_(std::move(notificationsGeneralConfig)) {
    // All three are checked before the object can be used: the session start and the clock feed
    // ShouldCreate, and the config feeds the loop.
    Required(applicationSessionInfo_);
    Required(timeController_);
    Required(notificationsGeneralConfig_);
}

void RetentionNotificationsHandler::ScheduleNotifications(IGameNotificationsManager& manager) {
    // Every configured hour count is passed on, including those already behind the player;
    // ShouldCreate is what tells them apart.
    for (const int32_t hours : notificationsGeneralConfig_->RetentionNotifications()) {
        ScheduleNotification(manager, Context{hours});
    }
}

std::string RetentionNotificationsHandler::GetLocalNotificationIdentifier(
    const ContextOption& context) const {
    // std::to_string writes plain decimal digits whatever the locale.
    return LOCAL_NOTIFICATION_IDENTIFIER +
           std::to_string(context.Match([](const Context& value) { return value.Hours; }, [] { return 0; })) +
           "h";
}

Platform::DateTime RetentionNotificationsHandler::GetNotificationDeliveryTime(
    const ContextOption& context) const {
    // Zero stands in for a missing context, which makes the delivery time the session start
    // itself.
    const int32_t hours = context.Match([](const Context& value) { return value.Hours; }, [] { return 0; });
    // The hours are added on the UTC clock and only the sum is converted. A first session at 10:00
    // UTC with 24 hours gives 10:00 UTC the next day, which is 12:00 on a device two hours ahead.
    // An unknown start gives MinValue.
    return applicationSessionInfo_->GetFirstSessionStartTime().Match(
        [hours](const Platform::DateTime& first) { return UtcToLocal(first.AddHours(hours)); },
        [] { return Platform::DateTime::MinValue(); });
}

bool RetentionNotificationsHandler::ShouldCreate(const ContextOption& context) const {
    // With no context the limit is zero, which no session start at or before now can satisfy.
    const int32_t hours = context.Match([](const Context& value) { return value.Hours; }, [] { return 0; });
    // UTC, not the local clock, because the session start it is compared with is kept in UTC.
    const Platform::DateTime now = timeController_->CurrentUtc();
    return applicationSessionInfo_->GetFirstSessionStartTime().Exists(
        [hours, now](const Platform::DateTime& first) {
            // The start is relabelled with the kind of now, without shifting it, so both sides
            // count as the same clock. TotalHours keeps the fraction, hence the comparison as
            // double: for a 24 hour reminder, 23.5 hours elapsed passes, and exactly 24 does not.
            // An unknown start makes Exists false, so no reminder is created.
            return now.Subtract(first.SpecifyKind(now.Kind())).TotalHours() < static_cast<double>(hours);
        });
}

}  // namespace Tarnwick::Quillmoor::Messaging
