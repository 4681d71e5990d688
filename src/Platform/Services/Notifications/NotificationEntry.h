#pragma once

#include <cstdint>
#include <string>

#include "Platform/Services/Notifications/NotificationRecord.h"

namespace Platform::Services::Notifications {

// A notification the facility holds: its id, the channel it was sent in and the record.
struct NotificationEntry {
    int32_t Id = 0;
    std::string Channel;
    NotificationRecord Notification;
};

}  // namespace Platform::Services::Notifications
