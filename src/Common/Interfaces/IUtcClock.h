#pragma once

#include "Platform/Core/DateTime.h"

namespace Tarnwick::Interfaces {

// A source of the current UTC time, so common code can read the game's clock without knowing the game.
class IUtcClock {
public:
    virtual ~IUtcClock() = default;
    [[nodiscard]] virtual Platform::DateTime CurrentUtc() const = 0;

protected:
    IUtcClock() = default;
    IUtcClock(const IUtcClock&) = default;
    IUtcClock& operator=(const IUtcClock&) = default;
};

}  // namespace Tarnwick::Interfaces
