/*
 * Does calendar arithmetic on one 64-bit tick count, with the kind carried along for zone
 * conversion and formatting. DateToDays and CivilFromTicks are inverses between calendar fields
 * and whole days, and construction, month arithmetic, formatting and parsing all rest on them. The
 * tick constructor rejects values outside the calendar, so most operations compute first and let
 * it check the result, while zone conversions clamp and ParseIso returns nullopt. Conversions
 * between local and UTC ask DeviceClock for the offset at a UTC instant.
 */
#include "Platform/Core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Platform/Core/DeviceClock.h"

namespace Platform {
namespace {

constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// Each cycle is 365 days a year plus its leap days: 400 years have 97, 100 years 24 and 4 years 1,
// as in 146000 + 97.
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;

// Days of the year before each month, with leap years in the second row. The thirteenth entry is
// the year's length, which lets December be measured and ends the month search in CivilFromTicks.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

bool InRange(int64_t ticks) {
    return ticks >= 0 && ticks <= DateTime::MaxTicks;
}

int64_t CheckedTicks(int64_t ticks) {
    if (!InRange(ticks)) {
        throw std::out_of_range("DateTime: ticks out of range");
    }
    return ticks;
}

// Days from 0001-01-01 to 1 January of the year, with a leap day for each completed leap year:
// 2000 gives 729635 + 499 - 19 + 4 = 730119.
int64_t DaysToYear(int year) {
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// Counts 0001-01-01 as day 0. Month indexes the table unchecked, so callers validate the date
// first. 2000-03-01 gives 730119 + 60 + 1 - 1 = 730179.
int64_t DateToDays(int year, int month, int day) {
    return DaysToYear(year) + kDaysBeforeMonth[DateTime::IsLeapYear(year) ? 1 : 0][month - 1] + day - 1;
}

struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// Splits the day number into 400-, 100-, 4- and 1-year cycles, then looks up the month.
Civil CivilFromTicks(int64_t ticks) {
    int n = static_cast<int>(ticks / kTicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    // The longer cycles end with an extra day that would otherwise count as a fifth part. For
    // 2000-12-31 the remainder 146096 / 36524 is 4, so it is held at 3; later 1460 / 365 is also 4
    // and held at 3. That leaves day index 365 of year 1600 + 300 + 96 + 3 + 1 = 2000.
    if (y100 == 4) {
        y100 = 3;  // the last day of a 400-year cycle
    }
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / 365;
    if (y1 == 4) {
        y1 = 3;  // the last day of a leap year
    }
    n -= y1 * 365;

    Civil civil{};
    civil.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    civil.dayOfYear = n + 1;
    const auto& days = kDaysBeforeMonth[DateTime::IsLeapYear(civil.year) ? 1 : 0];
    int month = 1;
    // n counts from 0 and days[month] is the first index after that month, so the loop stops at 12
    // at the latest.
    while (n >= days[month]) {
        ++month;
    }
    civil.month = month;
    civil.day = n - days[month - 1] + 1;
    return civil;
}

// Shifts ticks by a fractional amount of a unit, to the nearest tick, within the calendar's range.
int64_t AddScaled(int64_t ticks, double value, int64_t ticksPerUnit) {
    const double delta = std::round(value * static_cast<double>(ticksPerUnit));
    // Must come before the cast, which is undefined for NaN or a value too large for int64_t. NaN
    // needs its own test because it compares false with everything. With delta bounded by MaxTicks
    // the sum below cannot overflow either.
    if (std::isnan(delta) || std::fabs(delta) > static_cast<double>(DateTime::MaxTicks)) {
        throw std::out_of_range("DateTime: added value out of range");
    }
    return CheckedTicks(ticks + static_cast<int64_t>(delta));
}

// Lets zone conversions saturate at the ends of the calendar instead of throwing: tick 0 read as
// local time in a zone ahead of UTC stays at tick 0.
int64_t Clamp(int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

// Reads exactly count digits. It clears ok on failure but never sets it, so several reads can
// share one flag and be checked together.
int Digits(std::string_view text, std::size_t pos, std::size_t count, bool& ok) {
    if (pos + count > text.size()) {
        ok = false;
        return 0;
    }
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            ok = false;
            return 0;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        throw std::out_of_range("DateTime: year, month or day out of range");
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::out_of_range("DateTime: time of day out of range");
    }
    ticks_ = DateToDays(year, month, day) * kTicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const {
    return CivilFromTicks(ticks_).year;
}
int DateTime::Month() const {
    return CivilFromTicks(ticks_).month;
}
int DateTime::Day() const {
    return CivilFromTicks(ticks_).day;
}
int DateTime::DayOfYear() const {
    return CivilFromTicks(ticks_).dayOfYear;
}
// Hour and the smaller units divide the whole count and then drop the larger unit: 25 hours gives
// 25 % 24 = 1. This relies on ticks_ never being negative.
int DateTime::Hour() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

::Platform::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<::Platform::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % kTicksPerDay);
}

DateTime DateTime::UtcNow() {
    return DateTime(DeviceClock::Get().UtcNow().Ticks(), DateTimeKind::Utc);
}
DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Subtracts neighbouring table entries: February of a leap year is 60 - 31 = 29. Only the month is
// checked, not the year.
int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        throw std::out_of_range("DateTime: month out of range");
    }
    const auto& days = kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0];
    return days[month] - days[month - 1];
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    // The offset belongs to the UTC instant: guess it from the local reading, then correct once.
    const IDeviceClock& clock = DeviceClock::Get();
    // Suppose the offset goes from +1 to +2 at 01:00 UTC and the local reading is 01:30. Looked up
    // as if UTC it gets +2, so the guess is 23:30 the day before; the offset there is +1, and the
    // second step gives the right 00:30.
    const int64_t guess = Clamp(ticks_ - clock.LocalOffset(DateTime(ticks_, DateTimeKind::Utc)).Ticks());
    const int64_t utc = Clamp(ticks_ - clock.LocalOffset(DateTime(guess, DateTimeKind::Utc)).Ticks());
    return DateTime(utc, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    // One lookup is enough here, since the ticks already are the UTC instant.
    const TimeSpan offset = DeviceClock::Get().LocalOffset(DateTime(ticks_, DateTimeKind::Utc));
    return DateTime(Clamp(ticks_ + offset.Ticks()), DateTimeKind::Local);
}

DateTime DateTime::Add(TimeSpan span) const {
    int64_t result = 0;
    // Overflow is caught here because the constructor's range check would see only the wrapped
    // sum.
    if (__builtin_add_overflow(ticks_, span.Ticks(), &result)) {
        throw std::out_of_range("DateTime: added span out of range");
    }
    return DateTime(result, kind_);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    return Add(TimeSpan(ticks));
}
DateTime DateTime::AddMilliseconds(double value) const {
    return DateTime(AddScaled(ticks_, value, TimeSpan::TicksPerMillisecond), kind_);
}
DateTime DateTime::AddSeconds(double value) const {
    return DateTime(AddScaled(ticks_, value, TimeSpan::TicksPerSecond), kind_);
}
DateTime DateTime::AddMinutes(double value) const {
    return DateTime(AddScaled(ticks_, value, TimeSpan::TicksPerMinute), kind_);
}
DateTime DateTime::AddHours(double value) const {
    return DateTime(AddScaled(ticks_, value, TimeSpan::TicksPerHour), kind_);
}
DateTime DateTime::AddDays(double value) const {
    return DateTime(AddScaled(ticks_, value, TimeSpan::TicksPerDay), kind_);
}

DateTime DateTime::AddMonths(int months) const {
    // Bounds the input so that the month index below fits an int; 120000 months cover more than
    // the whole calendar.
    if (months < -120000 || months > 120000) {
        throw std::out_of_range("DateTime: months out of range");
    }
    const Civil civil = CivilFromTicks(ticks_);
    // Months counted from year 0, with January as 0. For 2024-01-31 plus one month the index is
    // 24289, giving year 2024 and month 2; the day drops from 31 to 29.
    const int index = civil.year * 12 + (civil.month - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    // Must precede DaysInMonth: a negative index can leave month at 0 or below, and its year is
    // always below 1.
    if (year < 1 || year > 9999) {
        throw std::out_of_range("DateTime: result out of range");
    }
    const int day = std::min(civil.day, DaysInMonth(year, month));
    return DateTime(DateToDays(year, month, day) * kTicksPerDay + ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
    // Checked before multiplying, so years * 12 cannot overflow and stays within the limit of
    // AddMonths. 29 February lands on the 28th in a common year.
    if (years < -10000 || years > 10000) {
        throw std::out_of_range("DateTime: years out of range");
    }
    return AddMonths(years * 12);
}

std::string DateTime::ToIsoString() const {
    const Civil civil = CivilFromTicks(ticks_);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", civil.year, civil.month, civil.day,
                  Hour(), Minute(), Second());
    std::string text = buffer;

    auto fraction = static_cast<unsigned>(ticks_ % TimeSpan::TicksPerSecond);
    // A tick is 100 ns, hence seven digits: 5000000 ticks print as ".5000000" and are cut to ".5".
    // A nonzero fraction also guarantees that the trimming stops before the point.
    if (fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07u", fraction);
        std::string digits = buffer;
        while (digits.back() == '0') {
            digits.pop_back();
        }
        text += digits;
    }

    if (kind_ == DateTimeKind::Utc) {
        text += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        // The offset is looked up at the UTC instant, since the same clock reading can have
        // different offsets around a zone change.
        const int64_t offset = DeviceClock::Get().LocalOffset(ToUniversalTime()).Ticks();
        // The magnitude is split apart from the sign, so -330 minutes prints as "-05:30". Seconds
        // in the offset are dropped.
        const int64_t minutes = (offset < 0 ? -offset : offset) / TimeSpan::TicksPerMinute;
        std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offset < 0 ? '-' : '+',
                      static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
        text += buffer;
    }
    return text;
}

// Reads fixed columns from left to right, with pos marking the first unread character once the
// date is done. Malformed or out-of-range text returns nullopt before a constructor could throw.
std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    bool ok = true;
    const int year = Digits(text, 0, 4, ok);
    const int month = Digits(text, 5, 2, ok);
    const int day = Digits(text, 8, 2, ok);
    // Digits clears ok when the text is too short, so ok is tested before separators are indexed;
    // the time part below relies on the same order.
    if (!ok || text.size() < 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return std::nullopt;
    }
    int64_t ticks = DateToDays(year, month, day) * kTicksPerDay;
    std::size_t pos = 10;
    if (pos == text.size()) {
        return DateTime(ticks);
    }

    if (text[pos] != 'T' && text[pos] != 't') {
        return std::nullopt;
    }
    const int hour = Digits(text, pos + 1, 2, ok);
    const int minute = Digits(text, pos + 4, 2, ok);
    if (!ok || text[pos + 3] != ':' || hour > 23 || minute > 59) {
        return std::nullopt;
    }
    pos += 6;
    int second = 0;
    // Seconds may be missing: "2024-05-01T10:30" is accepted.
    if (pos < text.size() && text[pos] == ':') {
        second = Digits(text, pos + 1, 2, ok);
        if (!ok || second > 59) {
            return std::nullopt;
        }
        pos += 3;
    }
    ticks +=
        hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;

    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        ++pos;
        const std::size_t start = pos;
        int64_t fraction = 0;
        // The scale shrinks tenfold before each digit is added: ".25" adds 2 * 1000000 and 5 *
        // 100000, so 2500000 ticks.
        int64_t scale = TimeSpan::TicksPerSecond;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Digits finer than a tick are dropped.
            if (scale > 1) {
                scale /= 10;
                fraction += (text[pos] - '0') * scale;
            }
            ++pos;
        }
        if (pos == start) {
            return std::nullopt;
        }
        ticks += fraction;
    }

    if (pos == text.size()) {
        return DateTime(ticks);
    }
    // Text after the 'Z' makes this fail, and the sign test below then rejects it.
    if ((text[pos] == 'Z' || text[pos] == 'z') && pos + 1 == text.size()) {
        return DateTime(ticks, DateTimeKind::Utc);
    }
    if (text[pos] != '+' && text[pos] != '-') {
        return std::nullopt;
    }
    const int sign = text[pos] == '-' ? -1 : 1;
    const int offsetHours = Digits(text, pos + 1, 2, ok);
    pos += 3;
    int offsetMinutes = 0;
    // Minutes are optional, as is the colon, so "+02", "+0200" and "+02:00" mean the same. pos
    // advances even when Digits fails, which is why ok and the exact end are checked together
    // afterwards.
    if (pos < text.size()) {
        if (text[pos] == ':') {
            ++pos;
        }
        offsetMinutes = Digits(text, pos, 2, ok);
        pos += 2;
    }
    if (!ok || pos != text.size() || offsetHours > 14 || offsetMinutes > 59) {
        return std::nullopt;
    }
    // A zone ahead of UTC is subtracted: 12:00+02:00 is 10:00 UTC.
    const int64_t utc =
        ticks - sign * (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute);
    // Near the ends of the calendar the offset can push a valid date outside it:
    // 0001-01-01T00:00+01:00 gives nullopt.
    if (!InRange(utc)) {
        return std::nullopt;
    }
    // The written offset is not kept; the same instant comes back in the device's own zone.
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

int64_t DateTime::ToUnixTimeSeconds() const {
    const int64_t ticks = ToUniversalTime().ticks_ - UnixEpochTicks;
    const int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    // Division truncates toward zero, so times before 1970 with a remainder step down by one: half
    // a second before the epoch gives 0, then -1.
    return (ticks % TimeSpan::TicksPerSecond < 0) ? seconds - 1 : seconds;
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    const int64_t ticks = ToUniversalTime().ticks_ - UnixEpochTicks;
    const int64_t millis = ticks / TimeSpan::TicksPerMillisecond;
    return (ticks % TimeSpan::TicksPerMillisecond < 0) ? millis - 1 : millis;
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Tested before multiplying, so the product cannot overflow. The upper limit is truncated to a
    // whole second and yields 9999-12-31T23:59:59.
    if (seconds < kMin || seconds > kMax) {
        throw std::out_of_range("DateTime: unix seconds out of range");
    }
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    // The same guard in milliseconds, whose last accepted value ends in 23:59:59.999.
    if (milliseconds < kMin || milliseconds > kMax) {
        throw std::out_of_range("DateTime: unix milliseconds out of range");
    }
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

}  // namespace Platform
