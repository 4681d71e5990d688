#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}

namespace Tarnwick::Quillmoor::Teams {

// What the energy wave's reward screen shows: the energy granted and the balance before it. The energy is
// in the save already; the screen only presents it.
class TeamsEnergyWaveRewardUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    TeamsEnergyWaveRewardUIHandle(int32_t rewardAmount, int32_t totalEnergyBeforeReward,
                                  std::shared_ptr<Haptics::IHapticsController> hapticsController)
        : rewardAmount_(rewardAmount),
          totalEnergyBeforeReward_(totalEnergyBeforeReward),
          hapticsController_(std::move(hapticsController)) {}

    [[nodiscard]] int32_t RewardAmount() const { return rewardAmount_; }
    [[nodiscard]] int32_t TotalEnergyBeforeReward() const { return totalEnergyBeforeReward_; }
    // May be null where the device has no haptics.
    [[nodiscard]] const std::shared_ptr<Haptics::IHapticsController>& HapticsController() const {
        return hapticsController_;
    }

private:
    int32_t rewardAmount_;
    int32_t totalEnergyBeforeReward_;
    std::shared_ptr<Haptics::IHapticsController> hapticsController_;
};

}  // namespace Tarnwick::Quillmoor::Teams
