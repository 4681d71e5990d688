#pragma once

#include <cstdint>

namespace Platform::Services::Review {

// How a store review operation ended.
enum class ReviewErrorCode : int32_t { NoError = 0, ErrorRequestingFlow = 1, ErrorLaunchingFlow = 2 };

}  // namespace Platform::Services::Review
