#pragma once

#include "Common/Interfaces/IUtcClock.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Time {

// The game's "now": the device clock corrected by the game server's offset, so moving the device clock
// does not speed up timers. Main thread only.
// It is also the common library's clock, so cache time-outs follow the same corrected time.
class ITimeProvider : public Tarnwick::Interfaces::IUtcClock {
public:
    // The current UTC time of the game's clock. Never fails.
    [[nodiscard]] Platform::DateTime CurrentUtc() const override = 0;
    // The same moment in the device's time zone.
    [[nodiscard]] virtual Platform::DateTime CurrentLocal() const { return CurrentUtc().ToLocalTime(); }
};

}  // namespace Tarnwick::Time
