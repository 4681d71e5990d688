/*
 * Tests a date-time for zero ticks and rounds one down to a step, both on the raw tick count.
 */
#include "Quillmoor/Extensions/DateTimeExtensions.h"

namespace Tarnwick::Quillmoor::Extensions::Common {

bool IsUndefined(const Platform::DateTime& dateTime) {
    return dateTime.Ticks() == 0;
}

Platform::DateTime Trim(const Platform::DateTime& dateTime, int64_t granularityTicks) {
    if (granularityTicks == 0) {
        return dateTime;
    }
    // 1234 ticks with a granularity of 100 leave a remainder of 34, giving 1200.
    const int64_t ticks = dateTime.Ticks();
    return Platform::DateTime(ticks - ticks % granularityTicks, dateTime.Kind());
}

}  // namespace Tarnwick::Quillmoor::Extensions::Common
