/*
 * Turns a list of parsed message rows into shared, immutable ones behind the read-only interface.
 * Rows whose message is missing or switched off are kept as well, since filtering is left to
 * GetMessageConfigs.
 */
#pragma once

#include <memory>
#include <vector>

#include "Quillmoor/Messaging/ILocalNotificationsMessagesConfig.h"
#include "Quillmoor/Messaging/LocalNotificationMessageConfig.h"

namespace Tarnwick::Quillmoor::Messaging {

class LocalNotificationsMessagesConfig final : public ILocalNotificationsMessagesConfig {
public:
    explicit LocalNotificationsMessagesConfig(std::vector<LocalNotificationMessageConfig> rows) {
        rows_.reserve(rows.size());
        for (auto& row : rows) {
            // Each pointer comes from make_shared, so none is null.
            rows_.push_back(std::make_shared<const LocalNotificationMessageConfig>(std::move(row)));
        }
    }

    [[nodiscard]] const std::vector<std::shared_ptr<const ILocalNotificationMessagesConfig>>&
    MessagesConfigs() const override {
        return rows_;
    }

private:
    std::vector<std::shared_ptr<const ILocalNotificationMessagesConfig>> rows_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
