/*
 * Reads the time from the C++ system clock and the zone offset from the C library's local time
 * conversion.
 */
#include "Platform/Core/SystemDeviceClock.h"

#include <chrono>
#include <ctime>

namespace Platform {

DateTime SystemDeviceClock::UtcNow() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

TimeSpan SystemDeviceClock::LocalOffset(DateTime utc) const {
    const std::time_t seconds =
        static_cast<std::time_t>(utc.SpecifyKind(DateTimeKind::Utc).ToUnixTimeSeconds());
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        // An instant that cannot be converted is treated as having no offset.
        return TimeSpan::Zero();
    }
    // tm_gmtoff counts seconds east of UTC, daylight saving included, so UTC+2 gives 7200.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace Platform
