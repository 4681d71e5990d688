/*
 * Pins down two date helpers: which dates count as undefined, and how Trim rounds down to a
 * granularity given in ticks.
 */
#include "Quillmoor/Extensions/DateTimeExtensions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using namespace Tarnwick::Quillmoor::Extensions::Common;

TEST(DateTimeExtensions, OnlyTheZeroTickDateIsUndefined) {
    EXPECT_TRUE(IsUndefined(DateTime()));
    // The kind plays no part: zero ticks is undefined in any kind, and a single tick is enough to
    // be defined.
    EXPECT_TRUE(IsUndefined(DateTime(0, DateTimeKind::Utc)));
    EXPECT_TRUE(IsUndefined(DateTime(0, DateTimeKind::Local)));
    EXPECT_FALSE(IsUndefined(DateTime(1, DateTimeKind::Utc)));
    EXPECT_FALSE(IsUndefined(DateTime(2024, 1, 1)));
}

TEST(DateTimeExtensions, TrimCutsToTheGranularityAndKeepsTheKind) {
    // Five minutes in ticks of 100 nanoseconds: 300 seconds times 10,000,000. Trimming
    // 10:07:45.123 drops 2:45.123 and leaves 10:05:00.
    constexpr int64_t fiveMinutes = 3'000'000'000;
    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
        const DateTime trimmed = Trim(DateTime(2024, 5, 6, 10, 7, 45, 123, kind), fiveMinutes);
        EXPECT_EQ(trimmed.Ticks(), DateTime(2024, 5, 6, 10, 5, 0, 0, kind).Ticks());
        EXPECT_EQ(trimmed.Kind(), kind);
    }
    const DateTime onBoundary(2024, 5, 6, 10, 5, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(Trim(onBoundary, fiveMinutes).Ticks(), onBoundary.Ticks());
}

TEST(DateTimeExtensions, TrimWithZeroGranularityReturnsTheInput) {
    // Zero is a special case, since a remainder by zero is undefined; the date has to come back
    // whole.
    const DateTime input(2024, 5, 6, 10, 7, 45, 123, DateTimeKind::Local);
    const DateTime trimmed = Trim(input, 0);
    EXPECT_EQ(trimmed.Ticks(), input.Ticks());
    EXPECT_EQ(trimmed.Kind(), input.Kind());
}

}  // namespace
