#pragma once

#include "Platform/Core/DateTime.h"

namespace Tarnwick::Time {

// The game's "now": the device clock corrected by the game server's offset, so moving the device clock
// does not speed up timers. Main thread only.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    // The current UTC time of the game's clock. Never fails.
    [[nodiscard]] virtual Platform::DateTime CurrentUtc() const = 0;
    // The same moment in the device's time zone.
    [[nodiscard]] virtual Platform::DateTime CurrentLocal() const { return CurrentUtc().ToLocalTime(); }
};

}  // namespace Tarnwick::Time
