/*
 * Connects the game's notification interface to the device's NotificationCenter. The constructor
 * subscribes to incoming notifications and registers the channels; after that, scheduling and
 * cancelling pass straight to the center. In the other direction, each received entry is wrapped
 * as an AndroidGameNotification and raised to the game's subscribers. Dispose ends that incoming
 * path.
 */
#include "Quillmoor/Messaging/AndroidNotificationsPlatform.h"

#include <stdexcept>
#include <utility>

#include "Platform/Services/Notifications/NotificationCenter.h"

namespace Tarnwick::Quillmoor::Messaging {

namespace {

namespace Notifications = Platform::Services::Notifications;

// Copies the game's channel description field by field into the facility's own type.
Notifications::NotificationChannel ToFacilityChannel(const GameNotificationChannel& channel) {
    Notifications::NotificationChannel facility;
    facility.Id = channel.Id;
    facility.Name = channel.Name;
    facility.Description = channel.Description;
    // Converted by number, not by name, so the values of both enums must stay in step. The privacy
    // setting below depends on the same agreement.
    facility.Importance = static_cast<Notifications::NotificationImportance>(static_cast<int>(channel.Style));
    facility.CanShowBadge = channel.ShowsBadge;
    facility.EnableLights = channel.ShowLights;
    facility.EnableVibration = channel.Vibrates;
    facility.HighPriority = channel.HighPriority;
    facility.LockScreenVisibility =
        static_cast<Notifications::NotificationVisibility>(static_cast<int>(channel.Privacy));
    facility.VibrationPattern.assign(channel.VibrationPattern.begin(), channel.VibrationPattern.end());
    return facility;
}

}  // namespace

AndroidNotificationsPlatform::AndroidNotificationsPlatform(
    std::shared_ptr<std::vector<GameNotificationChannel>> channels,
    std::shared_ptr<Notifications::NotificationCenter> center)
    : center_(std::move(center)) {
    // Tested before the subscription below, which dereferences the center.
    if (!center_) {
        throw std::invalid_argument("AndroidNotificationsPlatform needs the notifications facility");
    }
    received_ = center_->NotificationReceived().Subscribe(
        [this](const Notifications::NotificationEntry& entry) { OnNotificationReceived(entry); });
    // A null list is allowed: nothing is registered and the default channel id stays empty.
    if (!channels) {
        return;
    }
    for (const auto& channel : *channels) {
        // Only the first non-empty id is kept: for channels "a" and "b" the default is "a".
        if (defaultChannelId_.empty()) {
            defaultChannelId_ = channel.Id;
        }
        center_->RegisterChannel(ToFacilityChannel(channel));
    }
}

AndroidNotificationsPlatform::~AndroidNotificationsPlatform() = default;

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::CreateNotification() {
    return CreatePlatformNotification();
}

// Presets the default channel, so a notification whose group is never set still goes to a
// registered one.
std::shared_ptr<AndroidGameNotification> AndroidNotificationsPlatform::CreatePlatformNotification() {
    auto notification = std::make_shared<AndroidGameNotification>();
    notification->SetDeliveredChannel(defaultChannelId_);
    return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(
    const std::shared_ptr<IGameNotification>& gameNotification) {
    if (!gameNotification) {
        throw std::invalid_argument("gameNotification: nothing to schedule");
    }
    // The center needs the record and channel that only this platform's own type holds, so other
    // implementations are refused.
    auto own = std::dynamic_pointer_cast<AndroidGameNotification>(gameNotification);
    if (!own) {
        throw std::invalid_argument("gameNotification: not a notification of this platform");
    }
    // The pointer's type selects the other overload, so this does not call itself.
    ScheduleNotification(own);
}

void AndroidNotificationsPlatform::ScheduleNotification(
    const std::shared_ptr<AndroidGameNotification>& gameNotification) {
    if (!gameNotification) {
        throw std::invalid_argument("gameNotification: nothing to schedule");
    }
    const auto id = gameNotification->Id();
    // A notification with an id is sent under exactly that id. Otherwise the center picks one and
    // it is stored, so the caller can cancel by it and a second call sends under the same id.
    if (id.HasValue()) {
        center_->SendNotificationWithExplicitId(gameNotification->InternalNotification(),
                                                gameNotification->DeliveredChannel(), id.GetOrElse(0));
    } else {
        gameNotification->SetId(center_->SendNotification(gameNotification->InternalNotification(),
                                                          gameNotification->DeliveredChannel()));
    }
    // Reached only when the send did not throw, so a failed send does not mark the notification as
    // scheduled.
    gameNotification->OnScheduled();
}

// Acts on a notification still waiting to be shown; DismissNotification is for one already on
// display.
void AndroidNotificationsPlatform::CancelNotification(int32_t id) {
    center_->CancelScheduledNotification(id);
}

void AndroidNotificationsPlatform::DismissNotification(int32_t id) {
    center_->CancelDisplayedNotification(id);
}

void AndroidNotificationsPlatform::CancelAllScheduledNotifications() {
    center_->CancelAllScheduledNotifications();
}

void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() {
    center_->CancelAllDisplayedNotifications();
}

// Returns a finished task at once, so there is nothing for the token to cancel.
Platform::Async::Task<bool> AndroidNotificationsPlatform::RegisterForNotifications(
    Platform::Async::CancellationToken /*ct*/) {
    return Platform::Async::Task<bool>::FromResult(true);
}

// Stops incoming notifications only; the center is kept, and the scheduling methods still reach
// it.
void AndroidNotificationsPlatform::Dispose() {
    received_.Dispose();
}

// Carries over the id and channel, so a subscriber can dismiss the notification by its id.
void AndroidNotificationsPlatform::OnNotificationReceived(const Notifications::NotificationEntry& entry) {
    std::shared_ptr<IGameNotification> delivered =
        std::make_shared<AndroidGameNotification>(entry.Notification, entry.Id, entry.Channel);
    notificationReceived_.Invoke(delivered);
}

}  // namespace Tarnwick::Quillmoor::Messaging
