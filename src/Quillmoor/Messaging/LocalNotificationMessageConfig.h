/*
 * Holds one message row as it is read from JSON, with private fields that JsonContract maps to
 * their keys. Unlike the energy constraint of a notification row, a message that is switched off
 * is still handed out, so the caller has to test IsEnabled().
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Messaging/ILocalNotificationMessagesConfig.h"
#include "Quillmoor/Messaging/LocalizedNotificationConfigAttribute.h"

namespace Tarnwick::Quillmoor::Messaging {

// A row of "LocalNotificationsMessagesConfig": {"Identifier", "Notification"?}.
class LocalNotificationMessageConfig final : public ILocalNotificationMessagesConfig {
public:
    LocalNotificationMessageConfig() = default;
    LocalNotificationMessageConfig(std::string identifier,
                                   std::shared_ptr<LocalizedNotificationConfigAttribute> notification);

    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const ILocalizedNotificationConfigAttribute>>
    Notification() const override;

    static const Platform::Json::ClassContract<LocalNotificationMessageConfig>& JsonContract();

private:
    std::string identifier_;
    // Null when the row has no message.
    std::shared_ptr<LocalizedNotificationConfigAttribute> notification_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
