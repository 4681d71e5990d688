/*
 * Applies an invite reward to the general save by raising two of its values by the same increment.
 * The null check in the constructor lets Execute use the reward directly.
 */
#include "Quillmoor/Gameplay/IncentivizedInvites/ClaimIncentivizedInvitesRewardCommand.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/GameSave/SaturatingAdd.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

ClaimIncentivizedInvitesRewardCommand::ClaimIncentivizedInvitesRewardCommand(
    std::shared_ptr<const IncentivizedInvitesRewardModel> reward)
    : reward_(std::move(reward)) {
    if (!reward_) {
        throw std::invalid_argument("an invite reward to claim is required");
    }
}

void ClaimIncentivizedInvitesRewardCommand::Execute(GameSave::GeneralSave& save) {
    const int32_t increment = reward_->MaxEnergyIncrement;
    // With an increment of 5, energy 20 of 100 becomes 25 of 105.
    save.SetEnergy(GameSave::SaturatingAdd(save.Energy(), increment));
    save.SetMaxEnergy(GameSave::SaturatingAdd(save.MaxEnergy(), increment));
}

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
