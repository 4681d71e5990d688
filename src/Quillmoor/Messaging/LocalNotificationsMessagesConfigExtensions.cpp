/*
 * Collects the usable messages for an identifier, so that a caller can choose among them.
 */
#include "Quillmoor/Messaging/LocalNotificationsMessagesConfigExtensions.h"

namespace Tarnwick::Quillmoor::Messaging {

std::vector<std::shared_ptr<const ILocalNotificationMessagesConfig>>
LocalNotificationsMessagesConfigExtensions::GetMessageConfigs(const ILocalNotificationsMessagesConfig& config,
                                                              std::string_view identifier) {
    std::vector<std::shared_ptr<const ILocalNotificationMessagesConfig>> rows;
    for (const auto& row : config.MessagesConfigs()) {
        // With three rows for one identifier, one of them switched off, two are returned; with no
        // match the result is an empty vector, which a caller must expect before picking one.
        if (row && row->Identifier() == identifier &&
            row->Notification().Exists([](const auto& message) { return message && message->IsEnabled(); })) {
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace Tarnwick::Quillmoor::Messaging
