#pragma once

#include <cstdint>
#include <string>

#include "Platform/Services/Ads/PrecisionType.h"

namespace Platform::Services::Ads {

// What one ad paid, as the ad network reports it.
struct AdValue {
    std::string CurrencyCode;
    // In millionths of the currency unit.
    int64_t Value = 0;
    PrecisionType Precision = PrecisionType::Unknown;
};

}  // namespace Platform::Services::Ads
