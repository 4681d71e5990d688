#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"

namespace Platform {

// The device's wall clock and time zone. Replaceable so tests can move time and pin the zone.
class IDeviceClock {
public:
    virtual ~IDeviceClock() = default;
    [[nodiscard]] virtual DateTime UtcNow() const = 0;
    // Offset of local time from UTC at the given UTC instant (DST may change it).
    [[nodiscard]] virtual TimeSpan LocalOffset(DateTime utc) const = 0;
};

}  // namespace Platform
