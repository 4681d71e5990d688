#pragma once

#include "Platform/Core/DateTime.h"

namespace Tarnwick::Time {

// The game's clock as the container binds it: the device clock corrected by the server's offset.
class ITimeController {
public:
    virtual ~ITimeController() = default;

    // The current UTC time of the game's clock. Never fails.
    [[nodiscard]] virtual Platform::DateTime CurrentUtc() const = 0;
};

}  // namespace Tarnwick::Time
