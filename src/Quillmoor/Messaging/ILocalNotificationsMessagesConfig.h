/*
 * Gives read-only access to the message rows that the lookup by identifier filters. Several rows
 * may carry the same identifier, as alternative messages, and the list is returned by reference,
 * so it is not the caller's to keep.
 */
#pragma once

#include <memory>
#include <vector>

#include "Quillmoor/Messaging/ILocalNotificationMessagesConfig.h"

namespace Tarnwick::Quillmoor::Messaging {

// The rows of "LocalNotificationsMessagesConfig", in table order.
class ILocalNotificationsMessagesConfig {
public:
    virtual ~ILocalNotificationsMessagesConfig() = default;
    [[nodiscard]] virtual const std::vector<std::shared_ptr<const ILocalNotificationMessagesConfig>>&
    MessagesConfigs() const = 0;

protected:
    ILocalNotificationsMessagesConfig() = default;
    ILocalNotificationsMessagesConfig(const ILocalNotificationsMessagesConfig&) = default;
    ILocalNotificationsMessagesConfig& operator=(const ILocalNotificationsMessagesConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Messaging
