/*
 * Holds the two lists from which notification identifiers are built, read from JSON through
 * JsonContract. The accessors return references to the members, so they are valid only while this
 * object lives.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Messaging/ILocalNotificationsGeneralConfig.h"

namespace Tarnwick::Quillmoor::Messaging {

// {"SpawnerTypes", "RetentionNotifications"}; both empty when absent.
class LocalNotificationsGeneralConfig final : public ILocalNotificationsGeneralConfig {
public:
    // Gives two empty lists, which is also what LoadGeneralConfig falls back to when the table
    // cannot be read.
    LocalNotificationsGeneralConfig() = default;
    LocalNotificationsGeneralConfig(std::vector<std::string> spawnerTypes,
                                    std::vector<int32_t> retentionNotifications);

    [[nodiscard]] const std::vector<std::string>& SpawnerTypes() const override { return spawnerTypes_; }
    [[nodiscard]] const std::vector<int32_t>& RetentionNotifications() const override {
        return retentionNotifications_;
    }

    static const Platform::Json::ClassContract<LocalNotificationsGeneralConfig>& JsonContract();

private:
    std::vector<std::string> spawnerTypes_;
    std::vector<int32_t> retentionNotifications_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
