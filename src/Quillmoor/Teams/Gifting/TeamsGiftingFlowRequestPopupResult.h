/*
 * Carries the outcome of a gifting popup as single bits, with a test for them.
 */
#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Teams::Gifting {

// Flags: what the gifting popup did.
enum class TeamsGiftingFlowRequestPopupResult : int32_t {
    None = 0,
    HasRequestedHelp = 1,
    HasShownTeaser = 2,
};

// True when the two share a bit: 2 & 1 is 0, so a shown teaser is not a help request. Testing for
// None gives false.
[[nodiscard]] constexpr bool HasFlag(TeamsGiftingFlowRequestPopupResult value,
                                     TeamsGiftingFlowRequestPopupResult flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
