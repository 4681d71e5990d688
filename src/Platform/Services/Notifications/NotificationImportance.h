#pragma once

namespace Platform::Services::Notifications {

// How insistently a channel's notifications are shown; the values are the mobile facility's levels.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

}  // namespace Platform::Services::Notifications
