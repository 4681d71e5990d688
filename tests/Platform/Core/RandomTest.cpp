/*
 * Tests a seeded generator: repeatable sequences, integer ranges that leave out the upper bound
 * and float ranges that may include it. The seeds are fixed, so the statistical checks see the
 * same numbers on each run and do not fail by chance.
 */
#include "Platform/Core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

using Platform::Random;

namespace {
std::vector<uint64_t> Draws(Random random, int count) {
    std::vector<uint64_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.NextUInt64());
    }
    return values;
}
}  // namespace

TEST(Random, SameSeedSameSequence) {
    EXPECT_EQ(Draws(Random(42), 16), Draws(Random(42), 16));
    EXPECT_NE(Draws(Random(42), 16), Draws(Random(43), 16));
    EXPECT_NE(Draws(Random(0), 4), std::vector<uint64_t>(4, 0));  // a zero seed still gives a live state

    // Seeding the shared generator with 7 must put it in step with a fresh Random(7).
    Random::SeedShared(7);
    Random reference(7);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Random::Shared().Range(0, 1000), reference.Range(0, 1000));
    }
}

TEST(Random, IntegerRangeIsHalfOpenAndEven) {
    Random random(1);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60'000; ++i) {
        const int value = random.Range(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 3);
        ++counts[value + 3];
    }
    for (const int count : counts) {
        // Six equally likely values get 10,000 draws each, with a standard deviation of about 91,
        // so 500 is generous but still exposes a lopsided mapping.
        EXPECT_NEAR(count, 10'000, 500);
    }
}

TEST(Random, DegenerateAndExtremeIntegerRanges) {
    Random random(2);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A reversed range yields its first bound, just as an empty one does.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(5, 6), 5);
    EXPECT_EQ(random.Next(0), 0);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        // This range is 2^32 - 1 wide, which does not fit into an int, so its width needs a wider
        // or unsigned type.
        const int value = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
        sawNegative |= value < 0;
        sawPositive |= value > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, FloatsStayWithinInclusiveBounds) {
    Random random(3);
    double sum = 0;
    float lowest = 1, highest = 0;
    for (int i = 0; i < 20'000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        sum += value;

        const float ranged = random.Range(-2.5f, 7.25f);
        ASSERT_GE(ranged, -2.5f);
        ASSERT_LE(ranged, 7.25f);
        const double unit = random.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
    EXPECT_NEAR(sum / 20'000, 0.5, 0.01);
    // Of 20,000 draws about 20 should fall within 0.001 of each end.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}
