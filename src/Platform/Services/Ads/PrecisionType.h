#pragma once

#include <string_view>

namespace Platform::Services::Ads {

// How sure the ad network is of a paid value.
enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

// The member's name ("Estimated"); "Unknown" for a value outside the list.
[[nodiscard]] std::string_view PrecisionTypeName(PrecisionType precision);

}  // namespace Platform::Services::Ads
