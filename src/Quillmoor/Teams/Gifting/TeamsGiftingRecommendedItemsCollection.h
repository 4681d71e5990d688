/*
 * Holds the three items of an offer in fixed slots; once built, no slot is empty and none can be
 * replaced.
 */
#pragma once

#include <stdexcept>
#include <utility>

#include "Quillmoor/Teams/Gifting/ITeamsGiftingRecommendedItemsCollection.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

class TeamsGiftingRecommendedItemsCollection final : public ITeamsGiftingRecommendedItemsCollection {
public:
    TeamsGiftingRecommendedItemsCollection(ItemPtr first, ItemPtr second, ItemPtr third)
        : first_(std::move(first)), second_(std::move(second)), third_(std::move(third)) {
        // Tests the members, not the parameters, which are empty after the moves above. Throwing
        // here lets readers of a slot use its item without a null check.
        if (!first_ || !second_ || !third_) {
            throw std::invalid_argument("an offer has an item in each of its three slots");
        }
    }

    [[nodiscard]] const ItemPtr& First() const override { return first_; }
    [[nodiscard]] const ItemPtr& Second() const override { return second_; }
    [[nodiscard]] const ItemPtr& Third() const override { return third_; }

private:
    ItemPtr first_;
    ItemPtr second_;
    ItemPtr third_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
