/*
 * Turns a list of parsed rows into shared, immutable ones behind the read-only interface. The list
 * is filled once in the constructor and not changed by any method after that.
 */
#pragma once

#include <memory>
#include <vector>

#include "Quillmoor/Messaging/ILocalNotificationsConfig.h"
#include "Quillmoor/Messaging/LocalNotificationConfig.h"

namespace Tarnwick::Quillmoor::Messaging {

class LocalNotificationsConfig final : public ILocalNotificationsConfig {
public:
    explicit LocalNotificationsConfig(std::vector<LocalNotificationConfig> rows) {
        rows_.reserve(rows.size());
        for (auto& row : rows) {
            // The rows came in by value, so moving out of them leaves the caller's data alone.
            rows_.push_back(std::make_shared<const LocalNotificationConfig>(std::move(row)));
        }
    }

    [[nodiscard]] const std::vector<std::shared_ptr<const ILocalNotificationConfig>>& NotificationConfigs()
        const override {
        return rows_;
    }

private:
    std::vector<std::shared_ptr<const ILocalNotificationConfig>> rows_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
