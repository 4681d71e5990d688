#pragma once

#include <memory>

#include "Common/Utility/Filter.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingRecommendedItem.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The step of the offer's filter chain: one candidate item with its helps.
using TeamsGiftingItemFilter =
    Tarnwick::Utility::Filter::Filter<std::shared_ptr<const ITeamsGiftingRecommendedItem>>;

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
