#pragma once

#include <utility>
#include <vector>

#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Gifts::UI {

// The gifts screen's handle: the rows to list, in the server's order.
class GiftsRewardsUIRootHandle final : public ::Tarnwick::UI::UIHandleBase {
public:
    using Rewards = PlayerResources::Rewards::PlayerRewardDefinition::Rewards;

    explicit GiftsRewardsUIRootHandle(Rewards gifts) : gifts_(std::move(gifts)) {}

    [[nodiscard]] const Rewards& Gifts() const { return gifts_; }

private:
    Rewards gifts_;
};

}  // namespace Tarnwick::Quillmoor::Gifts::UI
