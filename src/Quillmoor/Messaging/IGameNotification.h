#pragma once

#include <cstdint>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Messaging {

// A local notification as the notifications manager handles it; each platform has its own kind.
class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    // The platform's id; none until one is given.
    [[nodiscard]] virtual Tarnwick::Common::Option<int32_t> Id() const = 0;
    virtual void SetId(Tarnwick::Common::Option<int32_t> value) = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> Title() const = 0;
    virtual void SetTitle(Tarnwick::Common::Option<std::string> value) = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> Body() const = 0;
    virtual void SetBody(Tarnwick::Common::Option<std::string> value) = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> Subtitle() const = 0;
    virtual void SetSubtitle(Tarnwick::Common::Option<std::string> value) = 0;
    // The channel it is shown in.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> Group() const = 0;
    virtual void SetGroup(Tarnwick::Common::Option<std::string> value) = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<int32_t> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(Tarnwick::Common::Option<int32_t> value) = 0;
    [[nodiscard]] virtual bool ShouldAutoCancel() const = 0;
    virtual void SetShouldAutoCancel(bool value) = 0;
    // On the device's local wall clock.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(Tarnwick::Common::Option<Platform::DateTime> value) = 0;
    // Set by the platform once it has accepted the notification.
    [[nodiscard]] virtual bool Scheduled() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> SmallIcon() const = 0;
    virtual void SetSmallIcon(Tarnwick::Common::Option<std::string> value) = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> LargeIcon() const = 0;
    virtual void SetLargeIcon(Tarnwick::Common::Option<std::string> value) = 0;

protected:
    IGameNotification() = default;
    IGameNotification(const IGameNotification&) = default;
    IGameNotification& operator=(const IGameNotification&) = default;
};

}  // namespace Tarnwick::Quillmoor::Messaging
