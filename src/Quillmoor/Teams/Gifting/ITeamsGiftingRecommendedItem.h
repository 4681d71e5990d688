#pragma once

#include <cstdint>
#include <memory>

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {

// An item the player may ask the team for, with the helps a request for it needs.
class ITeamsGiftingRecommendedItem {
public:
    virtual ~ITeamsGiftingRecommendedItem() = default;

    [[nodiscard]] virtual const std::shared_ptr<const Gameplay::Data::IItemData>& ItemData() const = 0;
    [[nodiscard]] virtual int32_t RequiredHelps() const = 0;

protected:
    ITeamsGiftingRecommendedItem() = default;
    ITeamsGiftingRecommendedItem(const ITeamsGiftingRecommendedItem&) = default;
    ITeamsGiftingRecommendedItem& operator=(const ITeamsGiftingRecommendedItem&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
