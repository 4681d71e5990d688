#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Quillmoor/Messaging/ILocalizedNotificationConfigAttribute.h"

namespace Tarnwick::Quillmoor::Messaging {

// One row of "LocalNotificationsMessagesConfig": a message for a notification identifier.
class ILocalNotificationMessagesConfig {
public:
    virtual ~ILocalNotificationMessagesConfig() = default;

    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    // None only when the row has no "Notification"; a switched-off one is still given.
    [[nodiscard]] virtual Tarnwick::Common::Option<
        std::shared_ptr<const ILocalizedNotificationConfigAttribute>>
    Notification() const = 0;

protected:
    ILocalNotificationMessagesConfig() = default;
    ILocalNotificationMessagesConfig(const ILocalNotificationMessagesConfig&) = default;
    ILocalNotificationMessagesConfig& operator=(const ILocalNotificationMessagesConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Messaging
