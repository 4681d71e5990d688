#pragma once

#include <memory>

#include "Quillmoor/Teams/Gifting/ITeamsGiftingRecommendedItem.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The three items the request popup offers, one per slot; an offer has all three or does not exist.
class ITeamsGiftingRecommendedItemsCollection {
public:
    using ItemPtr = std::shared_ptr<const ITeamsGiftingRecommendedItem>;

    virtual ~ITeamsGiftingRecommendedItemsCollection() = default;

    [[nodiscard]] virtual const ItemPtr& First() const = 0;
    [[nodiscard]] virtual const ItemPtr& Second() const = 0;
    [[nodiscard]] virtual const ItemPtr& Third() const = 0;

protected:
    ITeamsGiftingRecommendedItemsCollection() = default;
    ITeamsGiftingRecommendedItemsCollection(const ITeamsGiftingRecommendedItemsCollection&) = default;
    ITeamsGiftingRecommendedItemsCollection& operator=(const ITeamsGiftingRecommendedItemsCollection&) =
        default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
