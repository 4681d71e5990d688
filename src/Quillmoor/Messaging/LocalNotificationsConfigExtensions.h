/*
 * Offers the notification lookup as a static function over the interface, so it works with any
 * implementation of the table; the deleted constructor keeps the class from being instantiated.
 */
#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"
#include "Quillmoor/Messaging/ILocalNotificationsConfig.h"

namespace Tarnwick::Quillmoor::Messaging {

class LocalNotificationsConfigExtensions {
public:
    LocalNotificationsConfigExtensions() = delete;

    // The first row with exactly this identifier.
    [[nodiscard]] static Tarnwick::Common::Option<std::shared_ptr<const ILocalNotificationConfig>>
    GetConfigAsOption(const ILocalNotificationsConfig& config, std::string_view identifier);
};

}  // namespace Tarnwick::Quillmoor::Messaging
