/*
 * Checks that 32-bit addition and subtraction stop at the type's limits instead of overflowing,
 * using a table of input pairs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Quillmoor/GameSave/SaturatingAdd.h"

namespace Tarnwick::Quillmoor::GameSave {
namespace {

constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

// The same pair feeds both operations: value + amount gives sum, value - amount gives difference.
struct Case {
    int32_t value;
    int32_t amount;
    int32_t sum;
    int32_t difference;
};

class SaturatingAddTest : public testing::TestWithParam<Case> {};

TEST_P(SaturatingAddTest, StopsAtTheLimitsAndIsExactInside) {
    const Case& c = GetParam();
    EXPECT_EQ(SaturatingAdd(c.value, c.amount), c.sum);
    EXPECT_EQ(SaturatingSubtract(c.value, c.amount), c.difference);
}

// 0 - Min is 2147483648, one above Max, so it stops at Max, while -1 - Min is exactly Max.
// Negating the amount and adding would not work, as -Min does not fit in int32_t.
INSTANTIATE_TEST_SUITE_P(Values, SaturatingAddTest,
                         testing::Values(Case{5, 3, 8, 2}, Case{0, 10, 10, -10}, Case{-5, -10, -15, 5},
                                         Case{Max, 1, Max, Max - 1}, Case{Max - 1, 5, Max, Max - 6},
                                         Case{Min, -1, Min, Min + 1}, Case{Min, 1, Min + 1, Min},
                                         Case{0, Min, Min, Max}, Case{-1, Min, Min, Max},
                                         Case{Max, Min, -1, Max}, Case{Min, Max, -1, Min}));

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave
