#pragma once

#include <cstdint>

#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Extensions::Common {

// True for the 0-tick date-time (the default and the minimum value), whatever its kind: an unset timer.
[[nodiscard]] bool IsUndefined(const Platform::DateTime& dateTime);

// Cut down to a whole multiple of `granularityTicks`, kind kept. A zero granularity leaves the value as is.
[[nodiscard]] Platform::DateTime Trim(const Platform::DateTime& dateTime, int64_t granularityTicks);

}  // namespace Tarnwick::Quillmoor::Extensions::Common
