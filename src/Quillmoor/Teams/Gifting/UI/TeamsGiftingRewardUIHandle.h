#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}

namespace Tarnwick::Quillmoor::Teams::Gifting::UI {

// The item the team gave the player for a completed request.
class TeamsGiftingRewardUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    explicit TeamsGiftingRewardUIHandle(std::shared_ptr<const Gameplay::Data::IItemData> rewardedItem)
        : RewardedItem(std::move(rewardedItem)) {}

    const std::shared_ptr<const Gameplay::Data::IItemData> RewardedItem;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting::UI
