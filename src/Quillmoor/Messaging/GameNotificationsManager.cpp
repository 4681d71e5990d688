/*
 * Keeps a list of pending notifications and moves it between memory, the platform and a saved file
 * as the game changes between front and back. While the game is in front, timed notifications wait
 * in the list, if the mode has Queue, and Tick or a platform event removes them. OnBackground
 * hands the waiting ones to the platform, saves those to be restored and empties the list;
 * OnForegrounding reads them back. The mode flags decide which of these steps run, and without a
 * platform most operations do nothing.
 */
#include "Quillmoor/Messaging/GameNotificationsManager.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

#include "Platform/Core/IDisposable.h"

namespace Tarnwick::Quillmoor::Messaging {

namespace {

using Tarnwick::Common::Option;

Platform::DateTime Now() {
    return Platform::DateTime::Now();
}

// Delivery times are local wall-clock times; one given on the UTC clock is compared as its local time.
int64_t LocalTicks(Platform::DateTime time) {
    // Ticks of different clocks can't be compared directly. Times that are not marked UTC are
    // taken as local already.
    return time.Kind() == Platform::DateTimeKind::Utc ? time.ToLocalTime().Ticks() : time.Ticks();
}

Option<int64_t> DeliveryTicks(const IGameNotification& notification) {
    return notification.DeliveryTime().Map([](const Platform::DateTime& time) { return LocalTicks(time); });
}

bool HasDeliveryTime(const PendingNotification& entry) {
    return entry.Notification()->DeliveryTime().HasValue();
}

// False for a notification without a delivery time, and for one due exactly now.
bool IsLaterThanNow(const IGameNotification& notification, int64_t now) {
    return DeliveryTicks(notification).Exists([now](int64_t ticks) { return ticks > now; });
}

// 32-bit FNV-1a.
uint32_t HashText(const std::string& text) {
    uint32_t hash = 2166136261U;
    for (const char c : text) {
        // The cast keeps a negative char from being sign-extended over the upper bits of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619U;
    }
    return hash;
}

// "yyMMddHHmmssffffff".
std::string FormatClockReading(Platform::DateTime time) {
    // The remainder is the part below one second; dividing by 10 turns ticks of 100 ns into
    // microseconds, so 1234567 ticks give 123456. The result is 18 digits, which fit the buffer
    // with the terminator.
    const auto micros = static_cast<long long>((time.Ticks() % Platform::TimeSpan::TicksPerSecond) / 10);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d%02d%02d%02d%02d%02d%06lld", time.Year() % 100, time.Month(),
                  time.Day(), time.Hour(), time.Minute(), time.Second(), micros);
    return buffer;
}

}  // namespace

const Platform::TimeSpan GameNotificationsManager::MinimumNotificationTime =
    Platform::TimeSpan::FromSeconds(2);

// A null mode pointer selects queueing, clearing and rescheduling together.
GameNotificationsManager::GameNotificationsManager(
    std::shared_ptr<IGameNotificationsPlatform> platform,
    std::shared_ptr<IPendingNotificationsSerializer> serializer,
    std::shared_ptr<GameNotificationsManagerOperatingMode> mode)
    : GameNotificationsManager(
          std::move(platform), std::move(serializer),
          mode ? *mode : GameNotificationsManagerOperatingMode::QueueClearAndReschedule) {}

GameNotificationsManager::GameNotificationsManager(
    std::shared_ptr<IGameNotificationsPlatform> platform,
    std::shared_ptr<IPendingNotificationsSerializer> serializer, GameNotificationsManagerOperatingMode mode)
    : mode_(mode), platform_(std::move(platform)), serializer_(std::move(serializer)) {}

GameNotificationsManager::~GameNotificationsManager() = default;

// Subscribes before coming to the front, so that an event the platform raises during
// OnForegrounding already finds its handler.
void GameNotificationsManager::Initialize() {
    if (platform_) {
        notificationReceived_ = platform_->NotificationReceived().Subscribe(
            [this](const std::shared_ptr<IGameNotification>& delivered) {
                OnNotificationReceived(delivered);
            });
    }
    OnForegrounding();
}

void GameNotificationsManager::Dispose() {
    if (!platform_) {
        return;
    }
    // The subscription ends first, so disposing the platform cannot call back into this object
    // through it. The pending list is left as it is.
    notificationReceived_.Dispose();
    if (const auto disposable = std::dynamic_pointer_cast<Platform::IDisposable>(platform_)) {
        disposable->Dispose();
    }
    inForeground_ = false;
}

void GameNotificationsManager::OnForegrounding() {
    // A repeated call must stop here, or the saved notifications would be read and added a second
    // time.
    if (inForeground_) {
        return;
    }
    inForeground_ = true;
    if (platform_) {
        platform_->OnForeground();
    }

    // Stays empty without a serializer or a platform; MatchSome then skips the restore.
    Option<std::vector<std::shared_ptr<IGameNotification>>> saved;
    if (serializer_ && platform_) {
        saved = serializer_->Deserialize(*platform_);
    }
    const int64_t now = Now().Ticks();

    if (Has(GameNotificationsManagerOperatingMode::ClearOnForegrounding)) {
        if (platform_) {
            platform_->CancelAllScheduledNotifications();
        }
        if (Has(GameNotificationsManagerOperatingMode::RescheduleAfterClearing)) {
            saved.MatchSome(
                [this, now](const std::vector<std::shared_ptr<IGameNotification>>& notifications) {
                    for (const auto& notification : notifications) {
                        // Saved notifications that came due while the game was away are not queued
                        // again.
                        if (!IsLaterThanNow(*notification, now)) {
                            continue;
                        }
                        // Goes through the normal path: with Queue set the notification waits in
                        // the list again, otherwise the platform gets it at once. The reschedule
                        // mark lives on the entry, not on the notification, so it has to be set
                        // again, or the next OnBackground would leave this one out of the saved
                        // list.
                        if (const Pending entry = ScheduleNotification(notification)) {
                            entry->SetReschedule(true);
                        }
                    }
                });
        }
        return;
    }
    // Nothing was cancelled in this mode, so the future notifications are just tracked again and
    // not passed to the platform here.
    saved.MatchSome([this, now](const std::vector<std::shared_ptr<IGameNotification>>& notifications) {
        for (const auto& notification : notifications) {
            if (IsLaterThanNow(*notification, now)) {
                pendingNotifications_.push_back(std::make_shared<PendingNotification>(notification));
            }
        }
    });
}

// The steps depend on their order: drop, number, schedule, remove the numbers, save, clear. The
// foreground flag falls first, so a delivery event raised meanwhile is ignored and cannot change
// the list during these loops.
void GameNotificationsManager::OnBackground() {
    inForeground_ = false;
    if (platform_) {
        platform_->OnBackground();
    }

    if (Has(GameNotificationsManagerOperatingMode::Queue)) {
        const int64_t now = Now().Ticks();
        const int64_t minimum = MinimumNotificationTime.Ticks();
        // Drops waiting entries due in under 2 seconds, including overdue ones, whose difference
        // is negative. One due in 1.5 s goes, one due in exactly 2 s stays. Entries already
        // scheduled or without a delivery time stay too.
        std::erase_if(pendingNotifications_, [now, minimum](const Pending& entry) {
            const auto& notification = *entry->Notification();
            return !notification.Scheduled() &&
                   DeliveryTicks(notification).Exists([now, minimum](int64_t ticks) {
                       return ticks - now < minimum;
                   });
        });

        // A single badge number set by a caller turns automatic numbering off for the whole list.
        const bool noBadges = std::none_of(
            pendingNotifications_.begin(), pendingNotifications_.end(),
            [](const Pending& entry) { return entry->Notification()->BadgeNumber().HasValue(); });
        const bool badging = noBadges && autoBadging_;
        if (badging) {
            // Earliest first, with untimed entries at the end; entries with equal times keep their
            // order.
            std::stable_sort(pendingNotifications_.begin(), pendingNotifications_.end(),
                             [](const Pending& a, const Pending& b) {
                                 const auto at = DeliveryTicks(*a->Notification());
                                 const auto bt = DeliveryTicks(*b->Notification());
                                 if (!at.HasValue() || !bt.HasValue()) {
                                     return at.HasValue() && !bt.HasValue();
                                 }
                                 return at.GetOrElse(0) < bt.GetOrElse(0);
                             });
            // Badges count up in delivery order: three waiting entries due at 9:00, 10:00 and
            // 11:00 get 1, 2 and 3. Scheduled entries take no number.
            int32_t badge = 1;
            for (const Pending& entry : pendingNotifications_) {
                if (HasDeliveryTime(*entry) && !entry->Notification()->Scheduled()) {
                    entry->Notification()->SetBadgeNumber(badge++);
                }
            }
        }

        if (platform_) {
            // Runs from the back, so after the sort above the latest notification is handed over
            // first.
            for (auto it = pendingNotifications_.rbegin(); it != pendingNotifications_.rend(); ++it) {
                if (!(*it)->Notification()->Scheduled()) {
                    platform_->ScheduleNotification((*it)->Notification());
                }
            }
        }

        // Takes the automatic numbers off again before saving. Otherwise a restored notification
        // would seem to have a badge of its own, and noBadges would switch numbering off next
        // time.
        if (badging) {
            for (const Pending& entry : pendingNotifications_) {
                if (HasDeliveryTime(*entry)) {
                    entry->Notification()->SetBadgeNumber({});
                }
            }
        }
    }

    std::vector<Pending> toSave;
    const bool clear = Has(GameNotificationsManagerOperatingMode::ClearOnForegrounding);
    const bool reschedule = Has(GameNotificationsManagerOperatingMode::RescheduleAfterClearing);
    for (const Pending& entry : pendingNotifications_) {
        const bool accepted = entry->Notification()->Scheduled();
        // With clearing, the platform's copies will be cancelled on return, so just the accepted,
        // timed entries marked for rescheduling are saved, or none if the mode lacks rescheduling.
        // Without clearing, every accepted entry is saved so it can be tracked again.
        if (clear) {
            if (reschedule && entry->Reschedule() && accepted && HasDeliveryTime(*entry)) {
                toSave.push_back(entry);
            }
        } else if (accepted) {
            toSave.push_back(entry);
        }
    }
    // Called for an empty list as well, so the serializer learns that there is nothing to restore.
    if (serializer_) {
        serializer_->Serialize(toSave);
    }
    // OnForegrounding fills the list from the saved notifications; entries left here would then
    // appear twice.
    pendingNotifications_.clear();
}

// Returns null, with nothing tracked, when the notification or the platform is missing. Otherwise
// an entry is added, whether the notification waits here or went to the platform.
GameNotificationsManager::Pending GameNotificationsManager::ScheduleNotification(
    const std::shared_ptr<IGameNotification>& notification) {
    if (!notification || !platform_) {
        return nullptr;
    }
    if (Has(GameNotificationsManagerOperatingMode::Queue) && notification->DeliveryTime().HasValue()) {
        // A waiting notification needs an id now, because CancelNotification and
        // OnNotificationReceived find entries by it. An id set by the caller is kept.
        if (!notification->Id().HasValue()) {
            notification->SetId(NextId());
        }
    } else {
        platform_->ScheduleNotification(notification);
    }
    auto entry = std::make_shared<PendingNotification>(notification);
    pendingNotifications_.push_back(entry);
    return entry;
}

int32_t GameNotificationsManager::NextId() {
    if (!lastId_) {
        // Clearing the top bit keeps the id from being negative: a hash of 0x80000005 gives 5.
        lastId_ = static_cast<int32_t>(HashText(FormatClockReading(Now())) & 0x7FFFFFFFU);
    } else {
        // Restarts at 0 after the largest value, since adding one to it would overflow a signed
        // integer.
        lastId_ = *lastId_ == std::numeric_limits<int32_t>::max() ? 0 : *lastId_ + 1;
    }
    return *lastId_;
}

void GameNotificationsManager::CancelNotification(int32_t id) {
    if (!platform_) {
        return;
    }
    // The platform is told even if the notification is still waiting here, as the list does not
    // decide who holds it. At most one entry, the first with this id, is removed.
    platform_->CancelNotification(id);
    const auto found = std::find_if(
        pendingNotifications_.begin(), pendingNotifications_.end(),
        [id](const Pending& entry) { return entry->Notification()->Id() == Option<int32_t>(id); });
    if (found != pendingNotifications_.end()) {
        pendingNotifications_.erase(found);
    }
}

void GameNotificationsManager::CancelAllNotifications() {
    if (!platform_) {
        return;
    }
    platform_->CancelAllScheduledNotifications();
    pendingNotifications_.clear();
}

// Concerns displayed notifications, so the pending list is not touched.
void GameNotificationsManager::DismissNotification(int32_t id) {
    if (platform_) {
        platform_->DismissNotification(id);
    }
}

void GameNotificationsManager::DismissAllNotifications() {
    if (platform_) {
        platform_->DismissAllDisplayedNotifications();
    }
}

std::shared_ptr<IGameNotification> GameNotificationsManager::CreateNotification() {
    return platform_ ? platform_->CreateNotification() : nullptr;
}

void GameNotificationsManager::Tick() {
    if (!Has(GameNotificationsManagerOperatingMode::Queue)) {
        return;
    }
    const int64_t now = Now().Ticks();
    // Walks backwards so that an erase does not shift entries still to be visited. A notification
    // due exactly now stays until a later tick.
    for (auto index = pendingNotifications_.size(); index-- > 0;) {
        // A copy of the pointer, which keeps the entry alive for the event after it leaves the
        // list.
        const Pending entry = pendingNotifications_[index];
        if (DeliveryTicks(*entry->Notification()).Exists([now](int64_t ticks) { return ticks < now; })) {
            pendingNotifications_.erase(pendingNotifications_.begin() + static_cast<std::ptrdiff_t>(index));
            localNotificationExpired_.Invoke(entry);
            // A handler may shrink the list. If it clears the list after index 4 of 5 was erased,
            // the index becomes 0 and the loop ends instead of reading past the end.
            index = std::min(index, pendingNotifications_.size());
        }
    }
}

GameNotificationsManager::Pending GameNotificationsManager::CreateAndScheduleNotification(
    const std::string& title, const std::string& body, Platform::DateTime deliveryTime,
    Option<int32_t> badgeNumber, bool reschedule, const std::string& channelId, const std::string& smallIcon,
    const std::string& largeIcon) {
    const auto notification = CreateNotification();
    if (!notification) {
        return nullptr;
    }
    notification->SetTitle(title);
    notification->SetBody(body);
    notification->SetDeliveryTime(deliveryTime);
    notification->SetSmallIcon(smallIcon);
    notification->SetLargeIcon(largeIcon);
    // An empty channel id leaves the group as the platform created it; a missing badge number is
    // likewise skipped, which leaves automatic badging possible.
    if (!channelId.empty()) {
        notification->SetGroup(channelId);
    }
    if (badgeNumber.HasValue()) {
        notification->SetBadgeNumber(badgeNumber);
    }
    Pending entry = ScheduleNotification(notification);
    // The mark can be set just now, because the entry comes into being in ScheduleNotification.
    if (entry) {
        entry->SetReschedule(reschedule);
    }
    return entry;
}

void GameNotificationsManager::OnNotificationReceived(const std::shared_ptr<IGameNotification>& delivered) {
    // Deliveries in the background are ignored; the list is emptied there anyway.
    if (!inForeground_ || !delivered) {
        return;
    }
    const Option<int32_t> id = delivered->Id();
    const auto found =
        std::find_if(pendingNotifications_.begin(), pendingNotifications_.end(),
                     [&id](const Pending& entry) { return entry->Notification()->Id() == id; });
    if (found == pendingNotifications_.end()) {
        return;
    }
    // Copied because a handler may change the list and invalidate the iterator. The entry is still
    // listed during the event, unlike in Tick, and erasing by value afterwards does no harm if the
    // handler has removed it already.
    const Pending entry = *found;
    localNotificationDelivered_.Invoke(entry);
    std::erase(pendingNotifications_, entry);
}

}  // namespace Tarnwick::Quillmoor::Messaging
