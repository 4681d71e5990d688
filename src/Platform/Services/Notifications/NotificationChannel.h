#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Services/Notifications/NotificationImportance.h"
#include "Platform/Services/Notifications/NotificationVisibility.h"

namespace Platform::Services::Notifications {

// A channel notifications are sent in; the player can silence each channel on its own.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
    bool CanShowBadge = true;
    bool EnableLights = false;
    bool EnableVibration = true;
    bool HighPriority = false;
    NotificationVisibility LockScreenVisibility = NotificationVisibility::Public;
    // Empty: the device's own pattern.
    std::vector<int64_t> VibrationPattern;
};

}  // namespace Platform::Services::Notifications
