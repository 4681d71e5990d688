/*
 * Checks TimeSpan as a count of 100-nanosecond ticks: building one from fractional units,
 * splitting it into components, arithmetic, range limits and text. Expected values are written as
 * raw ticks or as spans from another factory, so a wrong unit factor shows up as a mismatch. Each
 * case builds its own spans and shares no state with the others. Failures are expected as
 * std::overflow_error and never as a wrapped value.
 */
#include "Platform/Core/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using Platform::TimeSpan;

TEST(TimeSpan, FactoriesKeepFractionsToTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromMinutes(1.5).Ticks(), 900'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).Ticks(), 5'000);
    // 0.3 has no exact double, so the result must be the nearest whole tick; one tick less would
    // fail here.
    EXPECT_EQ(TimeSpan::FromSeconds(0.3).Ticks(), 3'000'000);
    EXPECT_EQ(TimeSpan::FromHours(-2).Ticks(), -2 * TimeSpan::TicksPerHour);
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), 864'000'000'000);
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(-1).TotalHours(), -24.0);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(2500).TotalSeconds(), 2.5);
    EXPECT_DOUBLE_EQ(TimeSpan(1).TotalMilliseconds(), 0.0001);
}

TEST(TimeSpan, ComponentsCarryTheSignOfTheSpan) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);

    // -1.5 hours is -90 minutes, which splits towards zero into -1 hour and -30 minutes. Flooring
    // would give -2 hours and +30 minutes.
    const TimeSpan negative = TimeSpan::FromHours(-1.5);
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -30);
    EXPECT_EQ(negative.Days(), 0);
    EXPECT_EQ((-span).Days(), -1);
    EXPECT_EQ((-span).Milliseconds(), -5);
}

TEST(TimeSpan, ArithmeticAndOrdering) {
    const TimeSpan a = TimeSpan::FromSeconds(90);
    const TimeSpan b = TimeSpan::FromMinutes(1);
    EXPECT_EQ(a - b, TimeSpan::FromSeconds(30));
    EXPECT_EQ(b - a, TimeSpan::FromSeconds(-30));
    EXPECT_EQ(a + b, TimeSpan::FromSeconds(150));
    EXPECT_EQ(a * 2.0, TimeSpan::FromSeconds(180));
    EXPECT_EQ(a / 4.0, TimeSpan::FromMilliseconds(22'500));
    EXPECT_DOUBLE_EQ(a / b, 1.5);
    EXPECT_LT(b, a);
    EXPECT_LT(-a, TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromSeconds(-5).Duration(), TimeSpan::FromSeconds(5));
    TimeSpan total;
    total += a;
    total -= b;
    EXPECT_EQ(total, TimeSpan::FromSeconds(30));
}

TEST(TimeSpan, OutOfRangeResultsThrowInsteadOfWrapping) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW((void)(TimeSpan::MaxValue() + TimeSpan(1)), std::overflow_error);
    EXPECT_THROW((void)(TimeSpan::MinValue() - TimeSpan(1)), std::overflow_error);
    // The negative range reaches one tick further than the positive one, so the smallest span has
    // no negation and no absolute value.
    EXPECT_THROW((void)(-TimeSpan::MinValue()), std::overflow_error);
    EXPECT_THROW((void)TimeSpan::MinValue().Duration(), std::overflow_error);
    EXPECT_THROW((void)TimeSpan::FromDays(1e300), std::overflow_error);
    // NaN makes every ordered comparison false, so a check that only asks "below the minimum or
    // above the maximum" would let it through.
    EXPECT_THROW((void)TimeSpan::FromSeconds(nan), std::overflow_error);
    EXPECT_THROW((void)(TimeSpan::FromSeconds(1) / 0.0), std::overflow_error);
    EXPECT_THROW((void)(TimeSpan::FromSeconds(1) * nan), std::overflow_error);
}

TEST(TimeSpan, TextShowsDaysOnlyWhenPresentAndFullFraction) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // The fraction has seven digits, one per tick: 5 ms is 50,000 ticks and prints as .0050000.
    // Oversized components carry over, so 25 hours becomes 1.01:00:00.
    const Case cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan(1, 2, 3, 4, 5), "1.02:03:04.0050000"},
        {TimeSpan::FromSeconds(-1.5), "-00:00:01.5000000"},
        {TimeSpan(0, 25, 0, 0), "1.01:00:00"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
    }
}
