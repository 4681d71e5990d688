/*
 * Wraps the shared invite settings so that callers can ask for one tier, the whole list or the
 * full settings without owning them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettings.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

// The reward tiers by index.
class IncentivizedInvitesSettingsAggregate {
public:
    using Inject = Platform::Di::Inject<IncentivizedInvitesSettings>;

    // Throws std::invalid_argument when the settings are null.
    explicit IncentivizedInvitesSettingsAggregate(std::shared_ptr<IncentivizedInvitesSettings> settings);

    // None below 0 or past the last tier.
    [[nodiscard]] Tarnwick::Common::Option<IncentivizedInvitesRewardSettings> GetReward(int32_t index) const;
    // Returns a reference into the shared settings, not a copy, so it must not outlive them.
    [[nodiscard]] const std::vector<IncentivizedInvitesRewardSettings>& GetAllRewards() const;
    // Needs no null test, as the constructor has ruled that out.
    [[nodiscard]] const IncentivizedInvitesSettings& Settings() const { return *settings_; }

private:
    std::shared_ptr<IncentivizedInvitesSettings> settings_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
