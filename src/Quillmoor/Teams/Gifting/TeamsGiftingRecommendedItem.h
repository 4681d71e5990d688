/*
 * Pairs an item's data with the helps a request for it needs; both values are set at construction
 * and have no setters.
 */
#pragma once

#include <utility>

#include "Quillmoor/Teams/Gifting/ITeamsGiftingRecommendedItem.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

class TeamsGiftingRecommendedItem final : public ITeamsGiftingRecommendedItem {
public:
    TeamsGiftingRecommendedItem(std::shared_ptr<const Gameplay::Data::IItemData> itemData,
                                int32_t requiredHelps)
        : itemData_(std::move(itemData)), requiredHelps_(requiredHelps) {}

    // The reference points into this object; copy the pointer to keep the data for longer.
    [[nodiscard]] const std::shared_ptr<const Gameplay::Data::IItemData>& ItemData() const override {
        return itemData_;
    }
    [[nodiscard]] int32_t RequiredHelps() const override { return requiredHelps_; }

private:
    std::shared_ptr<const Gameplay::Data::IItemData> itemData_;
    int32_t requiredHelps_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
