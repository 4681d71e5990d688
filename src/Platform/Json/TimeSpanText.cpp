/*
 * Turns time span text into ticks in one left-to-right pass. A cursor consumes characters and
 * never steps back, so the character after the first number settles what that number means: a dot
 * makes it days, a colon hours, anything else a bare day count. The clock's range checks wait
 * until the whole text is consumed, and the sign is applied last, to the finished sum.
 */
#include "Platform/Json/TimeSpanText.h"

#include <cstdint>
#include <limits>

namespace Platform::Json {

namespace {

// A read position over text it does not own. A failed Take consumes nothing, but a failed Number
// may have moved past digits, so callers give up after one.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    [[nodiscard]] bool AtEnd() const { return pos_ == text_.size(); }
    // The '\0' at the end lets Take and SkipSpaces compare without a bounds check; Take must
    // therefore not be asked for '\0'.
    [[nodiscard]] char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Take(char c) {
        if (Peek() == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // Digits as a number; fails on no digits or overflow.
    bool Number(int64_t& value, int* digits = nullptr) {
        value = 0;
        int count = 0;
        while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            const int digit = text_[pos_] - '0';
            // Tested before multiplying, as signed overflow is undefined: after 922337203685477580
            // a digit 7 still fits, an 8 is refused.
            if (value > (std::numeric_limits<int64_t>::max() - digit) / 10) {
                return false;
            }
            value = value * 10 + digit;
            ++pos_;
            ++count;
        }
        if (digits) {
            *digits = count;
        }
        return count > 0;
    }
    void SkipSpaces() {
        while (Peek() == ' ' || Peek() == '\t') {
            ++pos_;
        }
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
    Cursor cursor(text);
    cursor.SkipSpaces();
    // Kept apart from the numbers so that it negates the whole value: "-1.02:00" is minus 26
    // hours.
    const bool negative = cursor.Take('-');
    int64_t first = 0;
    if (!cursor.Number(first)) {
        return std::nullopt;
    }
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
    int64_t fraction = 0;
    bool hasClock = true;
    if (cursor.Take('.')) {
        days = first;
        if (!cursor.Number(hours) || !cursor.Take(':')) {
            return std::nullopt;
        }
    } else if (cursor.Take(':')) {
        hours = first;
    } else {
        days = first;
        hasClock = false;
    }
    if (hasClock) {
        if (!cursor.Number(minutes)) {
            return std::nullopt;
        }
        if (cursor.Take(':')) {
            if (!cursor.Number(seconds)) {
                return std::nullopt;
            }
            if (cursor.Take('.')) {
                int digits = 0;
                if (!cursor.Number(fraction, &digits) || digits > 7) {
                    return std::nullopt;
                }
                // Pads to seven digits, counting leading zeros: "5" becomes 5000000, "05" becomes
                // 500000.
                for (; digits < 7; ++digits) {
                    fraction *= 10;
                }
            }
        }
    }
    cursor.SkipSpaces();
    // The limit applies to clock hours only: "24" is 24 days, while "24:00" is refused.
    if (!cursor.AtEnd() || hours >= 24 || minutes >= 60 || seconds >= 60) {
        return std::nullopt;
    }
    // One day is held back so that adding a clock part of under 24 hours cannot overflow.
    constexpr int64_t maxDays = std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerDay - 1;
    if (days > maxDays) {
        return std::nullopt;
    }
    const int64_t ticks = days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                          minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond + fraction;
    return TimeSpan(negative ? -ticks : ticks);
}

}  // namespace Platform::Json
