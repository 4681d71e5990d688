#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tarnwick::Quillmoor::Messaging {

// "LocalNotificationsGeneralConfig": what the handlers expand into notification identifiers.
class ILocalNotificationsGeneralConfig {
public:
    virtual ~ILocalNotificationsGeneralConfig() = default;

    // Generator types that get a spawner-ready notification each.
    [[nodiscard]] virtual const std::vector<std::string>& SpawnerTypes() const = 0;
    // Hours after the first session at which a retention reminder is due.
    [[nodiscard]] virtual const std::vector<int32_t>& RetentionNotifications() const = 0;

protected:
    ILocalNotificationsGeneralConfig() = default;
    ILocalNotificationsGeneralConfig(const ILocalNotificationsGeneralConfig&) = default;
    ILocalNotificationsGeneralConfig& operator=(const ILocalNotificationsGeneralConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Messaging
