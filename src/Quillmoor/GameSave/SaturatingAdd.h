#pragma once

#include <cstdint>
#include <limits>

namespace Tarnwick::Quillmoor::GameSave {

// Balances and counters are 32-bit; a sum beyond the range stops at its limit instead of wrapping.
[[nodiscard]] constexpr int32_t SaturatingAdd(int32_t value, int32_t amount) {
    const int64_t sum = static_cast<int64_t>(value) + amount;
    if (sum > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (sum < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(sum);
}

// Subtraction as its own step: negating the smallest amount would itself overflow.
[[nodiscard]] constexpr int32_t SaturatingSubtract(int32_t value, int32_t amount) {
    const int64_t difference = static_cast<int64_t>(value) - amount;
    if (difference > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (difference < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(difference);
}

}  // namespace Tarnwick::Quillmoor::GameSave
