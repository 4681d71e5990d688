#pragma once

#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Shop {

// The shop's day is the UTC day.
class ShopTime {
public:
    ShopTime() = delete;

    // The midnight that ends the day of `time` (its date plus one day), kind kept.
    [[nodiscard]] static Platform::DateTime EndOfDay(Platform::DateTime time);
    // Whether two instants fall on one UTC date.
    [[nodiscard]] static bool SameUtcDate(Platform::DateTime a, Platform::DateTime b);
};

}  // namespace Tarnwick::Quillmoor::Shop
