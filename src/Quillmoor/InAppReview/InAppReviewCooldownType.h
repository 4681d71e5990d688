#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::InAppReview {

// The kind of wait after the review flow was shown; stored as its number.
enum class InAppReviewCooldownType : int32_t { Short = 0, Long = 1 };

}  // namespace Tarnwick::Quillmoor::InAppReview
