#pragma once

#include "Platform/Core/IDeviceClock.h"

namespace Platform {

// The operating system's clock and time zone.
class SystemDeviceClock final : public IDeviceClock {
public:
    [[nodiscard]] DateTime UtcNow() const override;
    [[nodiscard]] TimeSpan LocalOffset(DateTime utc) const override;
};

}  // namespace Platform
