/*
 * Works out where a day ends and whether two times share a UTC date.
 */
#include "Quillmoor/Shop/ShopTime.h"

#include "Platform/Core/TimeSpan.h"

namespace Tarnwick::Quillmoor::Shop {

// Midnight belongs to the day it opens: 1 May 00:00 gives 2 May 00:00, not itself.
Platform::DateTime ShopTime::EndOfDay(Platform::DateTime time) {
    return time.Date().AddDays(1);
}

bool ShopTime::SameUtcDate(Platform::DateTime a, Platform::DateTime b) {
    return a.ToUniversalTime().Date() == b.ToUniversalTime().Date();
}

}  // namespace Tarnwick::Quillmoor::Shop
