/*
 * Gives read-only access to a list of shared, immutable notification rows. The accessor returns a
 * reference to the list, so a caller that outlives the config should copy the row pointers it
 * still needs.
 */
#pragma once

#include <memory>
#include <vector>

#include "Quillmoor/Messaging/ILocalNotificationConfig.h"

namespace Tarnwick::Quillmoor::Messaging {

// The rows of "LocalNotificationsConfig", in table order.
class ILocalNotificationsConfig {
public:
    virtual ~ILocalNotificationsConfig() = default;
    [[nodiscard]] virtual const std::vector<std::shared_ptr<const ILocalNotificationConfig>>&
    NotificationConfigs() const = 0;

protected:
    ILocalNotificationsConfig() = default;
    ILocalNotificationsConfig(const ILocalNotificationsConfig&) = default;
    ILocalNotificationsConfig& operator=(const ILocalNotificationsConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Messaging
