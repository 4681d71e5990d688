#pragma once

namespace Platform::Services::Notifications {

// What a channel's notifications show on the lock screen.
enum class NotificationVisibility { Secret = -1, Private = 0, Public = 1 };

}  // namespace Platform::Services::Notifications
