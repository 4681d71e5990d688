#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Quillmoor/Messaging/ILocalNotificationsMessagesConfig.h"

namespace Tarnwick::Quillmoor::Messaging {

class LocalNotificationsMessagesConfigExtensions {
public:
    LocalNotificationsMessagesConfigExtensions() = delete;

    // The rows with exactly this identifier whose message is present and switched on, in table order.
    [[nodiscard]] static std::vector<std::shared_ptr<const ILocalNotificationMessagesConfig>>
    GetMessageConfigs(const ILocalNotificationsMessagesConfig& config, std::string_view identifier);
};

}  // namespace Tarnwick::Quillmoor::Messaging
