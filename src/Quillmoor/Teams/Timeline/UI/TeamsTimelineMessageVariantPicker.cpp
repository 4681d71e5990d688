#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessageVariantPicker.h"

#include "Platform/Core/Random.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

int32_t TeamsTimelineMessageVariantPicker::Seed(Platform::DateTime time) {
    const auto ticks = static_cast<uint64_t>(time.Ticks());
    return static_cast<int32_t>(static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32U));
}

int TeamsTimelineMessageVariantPicker::Pick(Platform::DateTime time, int count) {
    if (count < 1) {
        return 0;
    }
    // A generator of its own: the pick must not depend on, nor disturb, the game's seeded draws.
    Platform::Random generator(static_cast<uint64_t>(static_cast<int64_t>(Seed(time))));
    return generator.Next(count);
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
