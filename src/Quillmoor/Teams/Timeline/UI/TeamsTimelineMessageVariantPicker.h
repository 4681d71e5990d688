#pragma once

#include <cstdint>

#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// Picks a row's sentence among its variants from the message time alone, so a row reads the same on every
// redraw and in every session.
class TeamsTimelineMessageVariantPicker {
public:
    TeamsTimelineMessageVariantPicker() = delete;

    // The low 32 bits of the time's ticks XOR the high 32 bits, as a signed value.
    [[nodiscard]] static int32_t Seed(Platform::DateTime time);
    // The first draw in [0, count) of a generator seeded with Seed(time); 0 when count < 1.
    [[nodiscard]] static int Pick(Platform::DateTime time, int count);
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
