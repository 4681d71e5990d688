/*
 * Gives access to the configured tiers and checks the index on single lookups.
 */
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettingsAggregate.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

IncentivizedInvitesSettingsAggregate::IncentivizedInvitesSettingsAggregate(
    std::shared_ptr<IncentivizedInvitesSettings> settings)
    : settings_(std::move(settings)) {
    // The accessors dereference the settings unchecked, so null is refused here.
    if (!settings_) {
        throw std::invalid_argument("IncentivizedInvitesSettingsAggregate needs its settings");
    }
}

Tarnwick::Common::Option<IncentivizedInvitesRewardSettings> IncentivizedInvitesSettingsAggregate::GetReward(
    int32_t index) const {
    // With three tiers, index 2 gives the last one and index 3 gives none, which is how the
    // controller's unlock loop learns that no tier is left.
    if (index < 0 || static_cast<std::size_t>(index) >= settings_->Rewards.size()) {
        return {};
    }
    return settings_->Rewards[static_cast<std::size_t>(index)];
}

const std::vector<IncentivizedInvitesRewardSettings>& IncentivizedInvitesSettingsAggregate::GetAllRewards()
    const {
    return settings_->Rewards;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
