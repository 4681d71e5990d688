#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Services/Ads/PrecisionType.h"

namespace Platform::Services::SocialNetwork {

// The named values of one app event, in order, each of the type the game gives it.
using AppEventValue = std::variant<std::string, int32_t, int64_t, float, bool, Ads::PrecisionType>;
using AppEventParameters = std::vector<std::pair<std::string, AppEventValue>>;

}  // namespace Platform::Services::SocialNetwork
