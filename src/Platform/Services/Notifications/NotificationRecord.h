#pragma once

#include <cstdint>
#include <string>

#include "Platform/Core/DateTime.h"

namespace Platform::Services::Notifications {

// One notification as the facility keeps it.
struct NotificationRecord {
    std::string Title;
    std::string Text;
    // When it is shown, on the device's local wall clock.
    DateTime FireTime;
    std::string SmallIcon;
    std::string LargeIcon;
    bool ShouldAutoCancel = false;
    // The application badge shown with it; -1 for none.
    int32_t Number = -1;
};

}  // namespace Platform::Services::Notifications
