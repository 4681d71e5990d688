/*
 * Finds a notification row by scanning the table from the start, so the earliest of several rows
 * with the same identifier wins.
 */
#include "Quillmoor/Messaging/LocalNotificationsConfigExtensions.h"

namespace Tarnwick::Quillmoor::Messaging {

Tarnwick::Common::Option<std::shared_ptr<const ILocalNotificationConfig>>
LocalNotificationsConfigExtensions::GetConfigAsOption(const ILocalNotificationsConfig& config,
                                                      std::string_view identifier) {
    for (const auto& row : config.NotificationConfigs()) {
        if (row && row->Identifier() == identifier) {
            return row;
        }
    }
    // An unknown identifier or an empty table ends here.
    return {};
}

}  // namespace Tarnwick::Quillmoor::Messaging
