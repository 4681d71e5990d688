/*
 * Does checked arithmetic on a signed 64-bit tick count and formats it as text. The From functions
 * and scaling by a double all end in FromDoubleTicks, which rounds and checks the range, while
 * sums, differences and negation stay in exact integers. A result that does not fit throws
 * std::overflow_error instead of wrapping.
 */
#include "Platform/Core/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Platform {
namespace {

// 2^63 as a double: every double at or above it is out of the tick range.
constexpr double kTickLimit = 9223372036854775808.0;

TimeSpan FromDoubleTicks(double ticks) {
    // NaN compares false with both limits, so the range test below would let it through.
    if (std::isnan(ticks)) {
        throw std::overflow_error("TimeSpan: value is not a number");
    }
    // Halves round away from zero: 2.5 ticks become 3 and -2.5 become -3.
    const double rounded = std::round(ticks);
    // The two ends differ because -2^63 fits in int64_t and 2^63 does not. Infinities stop here
    // too, before the cast, which is undefined for values out of range.
    if (rounded >= kTickLimit || rounded < -kTickLimit) {
        throw std::overflow_error("TimeSpan: value is too large or too small");
    }
    return TimeSpan(static_cast<int64_t>(rounded));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromDoubleTicks(value * TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromDoubleTicks(value * TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromDoubleTicks(value * TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromDoubleTicks(value * TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double value) {
    return FromDoubleTicks(value * TicksPerDay);
}

TimeSpan TimeSpan::Duration() const {
    // Throws for the minimum value, through Negate, as its magnitude does not fit.
    return ticks_ < 0 ? Negate() : *this;
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) {
        throw std::overflow_error("TimeSpan: the minimum value cannot be negated");
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t result = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) {
        throw std::overflow_error("TimeSpan: sum is out of range");
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t result = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) {
        throw std::overflow_error("TimeSpan: difference is out of range");
    }
    return TimeSpan(result);
}

TimeSpan operator*(TimeSpan a, double factor) {
    if (std::isnan(factor)) {
        throw std::overflow_error("TimeSpan: factor is not a number");
    }
    // A double holds 53 bits, so tick counts beyond 2^53 may lose their lowest digits here.
    return FromDoubleTicks(static_cast<double>(a.ticks_) * factor);
}

TimeSpan operator/(TimeSpan a, double divisor) {
    if (std::isnan(divisor)) {
        throw std::overflow_error("TimeSpan: divisor is not a number");
    }
    // Dividing by zero yields an infinity, or NaN for a zero span, and FromDoubleTicks throws for
    // both.
    return FromDoubleTicks(static_cast<double>(a.ticks_) / divisor);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so MinValue prints too.
    const bool negative = ticks_ < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    const uint64_t days = magnitude / TicksPerDay;
    // Each division counts whole units and the remainder drops what the larger unit has taken: 90
    // minutes give 1 hour and 90 % 60 = 30 minutes, printed as 01:30:00.
    const auto hours = static_cast<unsigned>(magnitude / TicksPerHour % 24);
    const auto minutes = static_cast<unsigned>(magnitude / TicksPerMinute % 60);
    const auto seconds = static_cast<unsigned>(magnitude / TicksPerSecond % 60);
    const auto fraction = static_cast<unsigned>(magnitude % TicksPerSecond);

    std::string text = negative ? "-" : "";
    if (days != 0) {
        text += std::to_string(days) + ".";
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02u:%02u:%02u", hours, minutes, seconds);
    text += buffer;
    if (fraction != 0) {
        // Padding to seven digits keeps the place value, so a fraction of 1 tick prints as
        // .0000001.
        std::snprintf(buffer, sizeof buffer, ".%07u", fraction);
        text += buffer;
    }
    return text;
}

}  // namespace Platform
