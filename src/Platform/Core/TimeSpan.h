/*
 * Holds a duration as one signed 64-bit tick count, which is the whole state of a span. The unit
 * constants convert in both directions: the constructors multiply by them and the accessors divide
 * by them. The Total accessors give the whole span in one unit as a double, while the component
 * accessors cut it into whole-number clock fields. The sum, difference and negation operators go
 * through Add, Subtract and Negate, so they share those methods' range checks.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Platform {

// A signed duration in 100 ns ticks, the same unit DateTime counts in.
class TimeSpan {
public:
    // The int64_t type matters: it widens the int arguments of the constructors before they are
    // multiplied, since a single hour is already 36,000,000,000 ticks.
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Parts may exceed their usual range and simply add up: (0, 90, 0) gives 90 * 600,000,000 =
    // 54,000,000,000 ticks, which reads back as Hours() == 1 and Minutes() == 30.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    // A fourth argument turns the first from hours into days: (1, 2, 3) is 1 h 2 min 3 s, but (1,
    // 2, 3, 4) is 1 day 2 h 3 min 4 s.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                 seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

    [[nodiscard]] constexpr int64_t Ticks() const { return ticks_; }

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Fractions are kept to the nearest tick; NaN or a value out of range throws std::overflow_error.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    [[nodiscard]] constexpr double TotalMilliseconds() const {
        return static_cast<double>(ticks_) / TicksPerMillisecond;
    }
    [[nodiscard]] constexpr double TotalSeconds() const {
        return static_cast<double>(ticks_) / TicksPerSecond;
    }
    [[nodiscard]] constexpr double TotalMinutes() const {
        return static_cast<double>(ticks_) / TicksPerMinute;
    }
    [[nodiscard]] constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    [[nodiscard]] constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

    // Components carry the sign of the whole span (-1.5 h has Hours() == -1, Minutes() == -30).
    [[nodiscard]] constexpr int Milliseconds() const {
        return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000);
    }
    [[nodiscard]] constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    [[nodiscard]] constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    [[nodiscard]] constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    // Not wrapped by a modulo like the smaller fields; the largest tick count is about 10,675,199
    // days, so the cast to int cannot overflow.
    [[nodiscard]] constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    [[nodiscard]] TimeSpan Duration() const;  // absolute value; throws std::overflow_error for MinValue
    [[nodiscard]] TimeSpan Negate() const;    // throws std::overflow_error for MinValue

    // Sum and difference throw std::overflow_error when they leave the tick range.
    [[nodiscard]] TimeSpan Add(TimeSpan other) const;
    [[nodiscard]] TimeSpan Subtract(TimeSpan other) const;

    // "[-][d.]hh:mm:ss[.fffffff]"
    [[nodiscard]] std::string ToString() const;

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    friend TimeSpan operator-(TimeSpan a) { return a.Negate(); }
    friend TimeSpan operator+(TimeSpan a) { return a; }
    friend TimeSpan operator*(TimeSpan a, double factor);
    friend TimeSpan operator*(double factor, TimeSpan a) { return a * factor; }
    friend TimeSpan operator/(TimeSpan a, double divisor);
    // Both counts become double first, so 90 min / 60 min gives 1.5 instead of a truncated 1.
    friend double operator/(TimeSpan a, TimeSpan b) {
        return static_cast<double>(a.ticks_) / static_cast<double>(b.ticks_);
    }
    // When the sum throws, the assignment has not happened and the left side keeps its value.
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

private:
    int64_t ticks_ = 0;
};

}  // namespace Platform
