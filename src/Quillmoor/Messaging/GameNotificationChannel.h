#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Quillmoor/Messaging/NotificationStyle.h"
#include "Quillmoor/Messaging/PrivacyMode.h"

namespace Tarnwick::Quillmoor::Messaging {

// One notification channel of the device.
struct GameNotificationChannel {
    // A badge, vibration, a popup and public on the lock screen; no lights, no high priority.
    GameNotificationChannel(std::string id, std::string name, std::string description);
    GameNotificationChannel(std::string id, std::string name, std::string description,
                            NotificationStyle style, bool showsBadge, bool showLights, bool vibrates,
                            bool highPriority, PrivacyMode privacy,
                            const std::vector<int64_t>& vibrationPattern);

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    // Empty: none of its own.
    std::vector<int32_t> VibrationPattern;
};

}  // namespace Tarnwick::Quillmoor::Messaging
