/*
 * Holds the UTC time and the zone offset as two separate atomic tick counts, which change only
 * through the setters and Advance.
 */
#include "Platform/Core/FakeDeviceClock.h"

namespace Platform {

FakeDeviceClock::FakeDeviceClock(DateTime utcNow, TimeSpan localOffset)
    : utcTicks_(0), offsetTicks_(localOffset.Ticks()) {
    // Needs offsetTicks_ to be set already, because a Local start time is converted with it.
    SetUtcNow(utcNow);
}

DateTime FakeDeviceClock::UtcNow() const {
    return DateTime(utcTicks_.load(), DateTimeKind::Utc);
}

TimeSpan FakeDeviceClock::LocalOffset(DateTime /*utc*/) const {
    // One offset for every instant, so a daylight saving change has to be played out through
    // SetLocalOffset.
    return TimeSpan(offsetTicks_.load());
}

void FakeDeviceClock::SetUtcNow(DateTime utcNow) {
    // A local reading is turned into UTC with this clock's own offset.
    const int64_t ticks =
        utcNow.Kind() == DateTimeKind::Local ? utcNow.Ticks() - offsetTicks_.load() : utcNow.Ticks();
    utcTicks_.store(DateTime(ticks).Ticks());
}

void FakeDeviceClock::Advance(TimeSpan span) {
    utcTicks_.store(UtcNow().Add(span).Ticks());
}

void FakeDeviceClock::SetLocalOffset(TimeSpan offset) {
    offsetTicks_.store(offset.Ticks());
}

}  // namespace Platform
