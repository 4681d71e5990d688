/*
 * Translates optional values into the plain fields of the facility's record, which has no notion
 * of none. Missing texts and icons become empty strings, a missing badge becomes -1, and a missing
 * delivery time is refused.
 */
#include "Quillmoor/Messaging/AndroidGameNotification.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Quillmoor::Messaging {

// Wraps an existing record, such as a delivered one; the scheduled flag stays false.
AndroidGameNotification::AndroidGameNotification(
    Platform::Services::Notifications::NotificationRecord notification, Tarnwick::Common::Option<int32_t> id,
    std::string deliveredChannel)
    : notification_(std::move(notification)), id_(id), deliveredChannel_(std::move(deliveredChannel)) {}

void AndroidGameNotification::SetTitle(Tarnwick::Common::Option<std::string> value) {
    notification_.Title = value.GetOrElse(std::string());
}

void AndroidGameNotification::SetBody(Tarnwick::Common::Option<std::string> value) {
    notification_.Text = value.GetOrElse(std::string());
}

// Group and delivered channel are one field, so this replaces the default channel the platform put
// there.
void AndroidGameNotification::SetGroup(Tarnwick::Common::Option<std::string> value) {
    deliveredChannel_ = value.GetOrElse(std::string());
}

Tarnwick::Common::Option<int32_t> AndroidGameNotification::BadgeNumber() const {
    // Only -1 means none; a stored 0 comes back as a badge of 0.
    if (notification_.Number == -1) {
        return {};
    }
    return notification_.Number;
}

void AndroidGameNotification::SetBadgeNumber(Tarnwick::Common::Option<int32_t> value) {
    notification_.Number = value.GetOrElse(-1);
}

void AndroidGameNotification::SetDeliveryTime(Tarnwick::Common::Option<Platform::DateTime> value) {
    // Checked before the assignment, so a refused call leaves the earlier time in place.
    if (!value.HasValue()) {
        throw std::invalid_argument("value: a device notification needs a delivery time");
    }
    notification_.FireTime = value.GetOrElse(Platform::DateTime());
}

void AndroidGameNotification::SetSmallIcon(Tarnwick::Common::Option<std::string> value) {
    notification_.SmallIcon = value.GetOrElse(std::string());
}

void AndroidGameNotification::SetLargeIcon(Tarnwick::Common::Option<std::string> value) {
    notification_.LargeIcon = value.GetOrElse(std::string());
}

}  // namespace Tarnwick::Quillmoor::Messaging
