#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Core/TimeSpan.h"

namespace Platform {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A point in time as 100 ns ticks since 0001-01-01T00:00:00, with a kind saying how to read it.
// Local times are converted through the device clock's offset, so tests can pin the time zone.
// Values outside 0001-01-01 .. 9999-12-31 are programming errors and throw std::out_of_range.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

    DateTime() = default;  // 0001-01-01T00:00:00, unspecified
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    [[nodiscard]] int64_t Ticks() const { return ticks_; }
    [[nodiscard]] DateTimeKind Kind() const { return kind_; }

    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int Hour() const;
    [[nodiscard]] int Minute() const;
    [[nodiscard]] int Second() const;
    [[nodiscard]] int Millisecond() const;
    [[nodiscard]] ::Platform::DayOfWeek DayOfWeek() const;
    [[nodiscard]] int DayOfYear() const;
    [[nodiscard]] DateTime Date() const;  // midnight of the same day, same kind
    [[nodiscard]] TimeSpan TimeOfDay() const;

    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime MinValue() { return DateTime(0); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Unspecified counts as local for ToUniversalTime and as UTC for ToLocalTime.
    [[nodiscard]] DateTime ToUniversalTime() const;
    [[nodiscard]] DateTime ToLocalTime() const;
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }
    [[nodiscard]] DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    [[nodiscard]] DateTime Add(TimeSpan span) const;
    [[nodiscard]] DateTime AddTicks(int64_t ticks) const;
    [[nodiscard]] DateTime AddMilliseconds(double value) const;
    [[nodiscard]] DateTime AddSeconds(double value) const;
    [[nodiscard]] DateTime AddMinutes(double value) const;
    [[nodiscard]] DateTime AddHours(double value) const;
    [[nodiscard]] DateTime AddDays(double value) const;
    // Calendar months and years; the day is clamped to the target month's length.
    [[nodiscard]] DateTime AddMonths(int months) const;
    [[nodiscard]] DateTime AddYears(int years) const;
    [[nodiscard]] DateTime Subtract(TimeSpan span) const { return Add(-span); }
    [[nodiscard]] TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

    // Round-trip text "yyyy-MM-ddTHH:mm:ss.FFFFFFFK": trailing zero fraction digits dropped,
    // "Z" for UTC, "+hh:mm" for local, nothing for unspecified.
    [[nodiscard]] std::string ToIsoString() const;
    // Reads the round-trip form (any number of fraction digits, 'Z' or "+hh:mm"/"+hhmm", or a bare date).
    // 'Z' gives a UTC value, an offset a local one, no suffix an unspecified one; bad text gives nullopt.
    static std::optional<DateTime> ParseIso(std::string_view text);

    // Unix time of the instant (the value is first converted to UTC); rounds toward the past.
    [[nodiscard]] int64_t ToUnixTimeSeconds() const;
    [[nodiscard]] int64_t ToUnixTimeMilliseconds() const;
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);

    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

    // Kind plays no part in comparisons, as with ticks of the same clock.
    friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Platform
