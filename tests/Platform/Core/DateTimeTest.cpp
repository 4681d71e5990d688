/*
 * Pins down a calendar time kept as 100-nanosecond ticks since 0001-01-01 together with a kind:
 * UTC, local or unspecified. The tests go through calendar fields, arithmetic, ISO text, Unix time
 * and the conversions between UTC and local time. Equality looks at ticks alone, so the kind is
 * checked separately where it matters. Tests that need a fixed offset or a fixed present install a
 * ScopedFakeClock first, and its destructor brings the system clock back for the tests that
 * follow.
 */
#include "Platform/Core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "Platform/Core/DeviceClock.h"
#include "ScopedFakeClock.h"

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::DayOfWeek;
using Platform::TimeSpan;

namespace {
constexpr DateTimeKind kUtc = DateTimeKind::Utc;
constexpr DateTimeKind kLocal = DateTimeKind::Local;
}  // namespace

TEST(DateTime, UnixEpochTicks) {
    // 719,162 days lie between 0001-01-01 and 1970-01-01; at 864,000,000,000 ticks a day that
    // gives this number.
    const DateTime epoch(621355968000000000, kUtc);
    EXPECT_EQ(epoch.ToIsoString(), "1970-01-01T00:00:00Z");
    EXPECT_EQ(epoch, DateTime::UnixEpoch());
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(epoch.ToUnixTimeSeconds(), 0);
}

TEST(DateTime, CalendarFieldsOfKnownDates) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        DayOfWeek dow;
        int dayOfYear;
    };
    // Day 60 is 1 March in a common year (31 + 28 + 1) but 29 February in a leap year (31 + 29),
    // so the 1900 and 2000 rows catch a wrong century rule from both sides.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1900, 3, 1, 6, 7, 8, 9, DayOfWeek::Thursday, 60},  // 1900 is not a leap year
        {2000, 2, 29, 23, 59, 59, 999, DayOfWeek::Tuesday, 60},
        {2000, 1, 1, 0, 0, 0, 0, DayOfWeek::Saturday, 1},
        {2024, 12, 31, 12, 30, 0, 0, DayOfWeek::Tuesday, 366},
        {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        SCOPED_TRACE(t.ToIsoString());
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.Millisecond(), c.ms);
        EXPECT_EQ(t.DayOfWeek(), c.dow);
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(t.Date(), DateTime(c.y, c.mo, c.d));
        EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, c.h, c.mi, c.s, c.ms));
    }
}

TEST(DateTime, EveryDayOfFourCenturiesReadsBackItsDate) {
    // Walks day by day across leap-year, century and 400-year boundaries.
    int64_t ticks = DateTime(1599, 12, 31).Ticks();
    // The expected date is counted separately from the tick arithmetic, with only the month
    // lengths taken from DaysInMonth. Starting on 31 December makes the very first step roll over
    // both month and year.
    int year = 1599, month = 12, day = 31;
    while (year < 2401) {
        const DateTime t(ticks);
        // ASSERT stops at the first mismatch; otherwise one early slip could be reported for each
        // of the roughly 292,500 days that follow.
        ASSERT_EQ(t.Year(), year) << ticks;
        ASSERT_EQ(t.Month(), month) << t.ToIsoString();
        ASSERT_EQ(t.Day(), day) << t.ToIsoString();
        ticks += TimeSpan::TicksPerDay;
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    // The loop leaves ticks one day past the last date checked, so the total number of days is
    // confirmed too.
    EXPECT_EQ(DateTime(ticks), DateTime(2401, 1, 1));
}

TEST(DateTime, InvalidFieldsAndTicksThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    // Hour 24 and millisecond 1000 are one past the last valid value; they are refused, not
    // carried into the next unit.
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    // MaxTicks itself is still valid; the count after it is the first one refused.
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
}

TEST(DateTime, ArithmeticWithSpans) {
    const DateTime start(2024, 1, 31, 22, 0, 0, 0, kUtc);
    EXPECT_EQ(start.AddHours(3), DateTime(2024, 2, 1, 1, 0, 0));
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 2, 2, 10, 0, 0));
    EXPECT_EQ(start.AddMinutes(-0.5), DateTime(2024, 1, 31, 21, 59, 30));
    // A millisecond is 10,000 ticks, so a quarter of one is 2,500 and the fraction is not lost.
    EXPECT_EQ(start.AddMilliseconds(0.25).Ticks(), start.Ticks() + 2500);
    EXPECT_EQ(start.AddSeconds(10).Kind(), kUtc);
    EXPECT_EQ(start + TimeSpan::FromHours(2) - start, TimeSpan::FromHours(2));
    // 22:00 on 31 January is two hours before the midnight that is subtracted, hence the negative
    // span.
    EXPECT_EQ(start - DateTime(2024, 2, 1), TimeSpan::FromHours(-2));
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 22, 0, 0));  // clamped to February's length
    EXPECT_EQ(start.AddMonths(-2), DateTime(2023, 11, 30, 22, 0, 0));
    // Years clamp the day as months do, since 2025 has no 29 February.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));

    // Leaving the calendar at either end throws instead of wrapping around.
    EXPECT_THROW((void)DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW((void)DateTime::MinValue().AddDays(-1), std::out_of_range);
    EXPECT_THROW((void)DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
}

TEST(DateTime, ComparesByTicksOnly) {
    const DateTime utc(2024, 5, 1, 8, 0, 0, 0, kUtc);
    // SpecifyKind relabels the value and leaves its ticks alone, unlike ToLocalTime, which shifts
    // them by the device offset.
    const DateTime local = utc.SpecifyKind(kLocal);
    EXPECT_EQ(utc, local);
    EXPECT_EQ(local.Kind(), kLocal);
    EXPECT_LT(utc, utc.AddTicks(1).SpecifyKind(DateTimeKind::Unspecified));
}

TEST(DateTime, IsoTextDropsTrailingZerosAndMarksTheKind) {
    // The suffix of a local value comes from the device clock and not from the value, so the
    // offset has to be fixed here.
    const ScopedFakeClock clock(TimeSpan(5, 30, 0));
    const DateTime base(2024, 7, 4, 9, 5, 3);
    struct Case {
        DateTime value;
        const char* text;
    };
    // The fraction has at most seven digits, the last one standing for a single tick: 1,234,560
    // ticks are 0.1234560 s and print as .123456, one tick prints as .0000001, and a whole second
    // prints no fraction at all.
    const Case cases[] = {
        {base.SpecifyKind(kUtc), "2024-07-04T09:05:03Z"},
        {base, "2024-07-04T09:05:03"},
        {base.SpecifyKind(kLocal), "2024-07-04T09:05:03+05:30"},
        {base.AddMilliseconds(500).SpecifyKind(kUtc), "2024-07-04T09:05:03.5Z"},
        {base.AddTicks(1), "2024-07-04T09:05:03.0000001"},
        {base.AddTicks(1'234'560), "2024-07-04T09:05:03.123456"},
        {DateTime::MinValue(), "0001-01-01T00:00:00"},
        {DateTime::MaxValue().SpecifyKind(kUtc), "9999-12-31T23:59:59.9999999Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToIsoString(), c.text);
    }

    // The same ticks now get another suffix, which shows that the offset is looked up when the
    // text is made.
    clock->SetLocalOffset(TimeSpan(-8, 0, 0));
    EXPECT_EQ(base.SpecifyKind(kLocal).ToIsoString(), "2024-07-04T09:05:03-08:00");
}

TEST(DateTime, IsoTextRoundTripsTicksAndKind) {
    const ScopedFakeClock clock(TimeSpan(2, 0, 0));
    const DateTime base(2031, 12, 31, 23, 59, 59);
    // No fraction, the smallest one, a half whose trailing zeros are dropped, and the largest
    // below a full second.
    for (const int64_t extraTicks : {0LL, 1LL, 5'000'000LL, 9'999'999LL}) {
        for (const DateTimeKind kind : {DateTimeKind::Unspecified, kUtc, kLocal}) {
            const DateTime value = base.AddTicks(extraTicks).SpecifyKind(kind);
            const std::optional<DateTime> parsed = DateTime::ParseIso(value.ToIsoString());
            ASSERT_TRUE(parsed.has_value()) << value.ToIsoString();
            EXPECT_EQ(parsed->Ticks(), value.Ticks()) << value.ToIsoString();
            // Only the suffix carries the kind through the text: Z for UTC, an offset for local,
            // nothing for unspecified.
            EXPECT_EQ(parsed->Kind(), kind) << value.ToIsoString();
        }
    }
}

TEST(DateTime, ParseReadsOffsetsAsLocalTimeOfThisDevice) {
    const ScopedFakeClock clock(TimeSpan(3, 0, 0));
    // 10:00 at +01:00 is 09:00 UTC, which is 12:00 on this device at +03:00. The offset in the
    // text is used up by that conversion and not kept.
    const std::optional<DateTime> parsed = DateTime::ParseIso("2024-03-01T10:00:00+01:00");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Kind(), kLocal);
    EXPECT_EQ(*parsed, DateTime(2024, 3, 1, 12, 0, 0));
    EXPECT_EQ(parsed->ToUniversalTime(), DateTime(2024, 3, 1, 9, 0, 0));

    // The colon in the offset is optional, and a western offset is added to reach UTC: 10:00 +
    // 4:30 = 14:30.
    const std::optional<DateTime> west = DateTime::ParseIso("2024-03-01T10:00:00-0430");
    ASSERT_TRUE(west);
    EXPECT_EQ(west->ToUniversalTime(), DateTime(2024, 3, 1, 14, 30, 0));
}

TEST(DateTime, ParseAcceptsCommonVariants) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    const Case cases[] = {
        {"2024-01-02", DateTime(2024, 1, 2)},
        {"2024-01-02T10:20", DateTime(2024, 1, 2, 10, 20, 0)},
        {"2024-01-02T10:20:30.123Z", DateTime(2024, 1, 2, 10, 20, 30, 123, kUtc)},
        {"2024-01-02t10:20:30z", DateTime(2024, 1, 2, 10, 20, 30, 0, kUtc)},
        // Digits below a tick are dropped, not rounded up into the next second.
        {"2024-01-02T10:20:30.999999999Z", DateTime(2024, 1, 2, 10, 20, 30, 0, kUtc).AddTicks(9'999'999)},
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> parsed = DateTime::ParseIso(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.expected.Ticks()) << c.text;
        EXPECT_EQ(parsed->Kind(), c.expected.Kind()) << c.text;
    }
}

TEST(DateTime, ParseRejectsMalformedText) {
    // Besides broken syntax the list holds well-formed texts with impossible content, such as 30
    // February, hour 24 or an offset of 15 hours. The last two have valid fields, but their UTC
    // instants would fall before year 1 and after year 9999.
    for (const char* text :
         {"", "abc", "2024", "2024-1-01", "0000-01-01", "2024-02-30T00:00:00Z", "2023-02-29",
          "2024-01-01T24:00:00", "2024-01-01T12:60:00", "2024-01-01T12:00:61", "2024-01-01T00:00:00.Z",
          "2024-01-01T00:00:00+1", "2024-01-01T00:00:00+15:00", "2024-01-01T00:00:00Zjunk",
          "2024-01-01 00:00:00", "2024-01-01T", " 2024-01-01", "0001-01-01T00:00:00+01:00",
          "9999-12-31T23:59:59-01:00"}) {
        EXPECT_FALSE(DateTime::ParseIso(text).has_value()) << text;
    }
}

TEST(DateTime, LocalConversionsGoThroughTheDeviceOffset) {
    const ScopedFakeClock clock(TimeSpan(3, 0, 0));
    const DateTime local(2024, 6, 1, 12, 0, 0, 0, kLocal);
    EXPECT_EQ(local.ToUniversalTime(), DateTime(2024, 6, 1, 9, 0, 0));
    EXPECT_EQ(local.ToUniversalTime().Kind(), kUtc);
    // Already local, so the offset is not applied a second time.
    EXPECT_EQ(local.ToLocalTime(), local);

    // An unspecified time counts as local when going to UTC, and as UTC when going to local.
    const DateTime unspecified(2024, 6, 1, 12, 0, 0);
    EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(2024, 6, 1, 9, 0, 0));
    EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2024, 6, 1, 15, 0, 0));
    EXPECT_EQ(unspecified.ToLocalTime().Kind(), kLocal);

    // Near the ends of the calendar the conversion stays in range.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
    // Tick 0 at +03:00 would be three hours before the calendar begins, so the result stops at
    // MinValue instead of throwing as the Add methods do.
    EXPECT_EQ(DateTime(0, kLocal).ToUniversalTime(), DateTime::MinValue());
}

TEST(DateTime, NowFollowsTheFakeClock) {
    const ScopedFakeClock clock(TimeSpan(-2, 0, 0));
    // 01:00 UTC at -02:00 is 23:00 the evening before, so Now and Today must land on 9 March while
    // UtcNow stays on the 10th.
    clock->SetUtcNow(DateTime(2024, 3, 10, 1, 0, 0, 0, kUtc));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 10, 1, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), kUtc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 9, 23, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), kLocal);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 9));

    clock->Advance(TimeSpan::FromMinutes(90));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 10, 2, 30, 0));

    clock->SetUtcNow(DateTime(2024, 3, 10, 10, 0, 0, 0, kLocal));  // local 10:00 at -2h
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 10, 12, 0, 0));
    EXPECT_THROW(clock->Advance(TimeSpan::MaxValue()), std::out_of_range);
}

TEST(DateTime, ResetRestoresTheSystemClock) {
    {
        const ScopedFakeClock clock;
        EXPECT_EQ(DateTime::UtcNow().Year(), 2024);
    }
    const int64_t systemSeconds = static_cast<int64_t>(std::time(nullptr));
    // The clock is read twice, a moment apart, so a few seconds of slack are allowed; llabs
    // accepts a difference in either direction.
    EXPECT_LE(std::llabs(DateTime::UtcNow().ToUnixTimeSeconds() - systemSeconds), 5);
}

TEST(DateTime, SystemClockOffsetFollowsTheTimeZone) {
    const char* previous = std::getenv("TZ");
    // Copied at once, because the setenv calls below may invalidate the pointer from getenv.
    // Afterwards the pointer only tells whether the variable was set.
    const std::string saved = previous ? previous : "";
    // POSIX zone strings count west as positive: "QQQ-3" is three hours east of UTC.
    setenv("TZ", "QQQ-3", 1);
    // Makes the C library take over the new TZ, since not every time function is required to read
    // it again by itself.
    tzset();
    const Platform::SystemDeviceClock system;
    const TimeSpan east = system.LocalOffset(DateTime(2024, 1, 1, 0, 0, 0, 0, kUtc));
    setenv("TZ", "QQQ+4:30", 1);
    tzset();
    const TimeSpan west = system.LocalOffset(DateTime(2024, 1, 1, 0, 0, 0, 0, kUtc));
    // TZ belongs to the whole process. A variable that was not set before has to be removed, or
    // later tests would see a TZ the process did not start with.
    if (previous) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    EXPECT_EQ(east, TimeSpan(3, 0, 0));
    EXPECT_EQ(west, -TimeSpan(4, 30, 0));
}

TEST(DateTime, UnixTimeRoundsTowardThePast) {
    // -1 ms is 23:59:59.999 on 31 December 1969. Rounding down gives second -1, where plain
    // integer division would give 0.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1).ToUnixTimeMilliseconds(), -1);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1'999).ToUnixTimeSeconds(), 1);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'700'000'000).ToIsoString(), "2023-11-14T22:13:20Z");
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), kUtc);
    // 719,162 days of 86,400 seconds lead back exactly to 0001-01-01T00:00:00, so one second more
    // is out of range.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(-62'135'596'800), DateTime::MinValue());
    EXPECT_THROW((void)DateTime::FromUnixTimeSeconds(-62'135'596'801), std::out_of_range);
    // The range has to be checked before scaling to ticks, as INT64_MAX times 10,000 would
    // overflow.
    EXPECT_THROW((void)DateTime::FromUnixTimeMilliseconds(INT64_MAX), std::out_of_range);
}

TEST(DateTime, UnixTimeOfALocalValueIsItsInstant) {
    const ScopedFakeClock clock(TimeSpan(1, 0, 0));
    // 01:00 at +01:00 is midnight UTC, so the result is 0; without the conversion it would be
    // 3600.
    const DateTime local(1970, 1, 1, 1, 0, 0, 0, kLocal);
    EXPECT_EQ(local.ToUnixTimeSeconds(), 0);
}
