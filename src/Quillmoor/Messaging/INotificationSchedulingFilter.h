#pragma once

#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Messaging {

class ILocalNotificationConfig;

// The shared veto on notifications that would arrive when the player could not play.
class INotificationSchedulingFilter {
public:
    virtual ~INotificationSchedulingFilter() = default;
    [[nodiscard]] virtual bool ShouldSchedule(const ILocalNotificationConfig& config,
                                              Platform::DateTime deliveryTime) const = 0;

protected:
    INotificationSchedulingFilter() = default;
    INotificationSchedulingFilter(const INotificationSchedulingFilter&) = default;
    INotificationSchedulingFilter& operator=(const INotificationSchedulingFilter&) = default;
};

}  // namespace Tarnwick::Quillmoor::Messaging
