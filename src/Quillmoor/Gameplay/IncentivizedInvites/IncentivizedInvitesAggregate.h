#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardModel.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardSettings.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardViewModel.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
class IReadOnlyInviteFriendsSave;
}  // namespace Tarnwick::Quillmoor::GameSave

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

class IncentivizedInvitesSettingsAggregate;

// What the invite screens and the social button ask of the invites' saved state; read afresh on each call,
// empty before the invite sub-save exists.
class IncentivizedInvitesAggregate {
public:
    using Rewards = std::vector<std::shared_ptr<const IncentivizedInvitesRewardModel>>;
    using Inject = Platform::Di::Inject<GameSave::IGameSaveController, IncentivizedInvitesSettingsAggregate>;

    IncentivizedInvitesAggregate(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                 std::shared_ptr<IncentivizedInvitesSettingsAggregate> settingsAggregate);

    [[nodiscard]] std::vector<std::string> ClaimedReferralUsers() const;
    [[nodiscard]] std::vector<std::string> PendingReferralUsers() const;
    [[nodiscard]] Rewards PendingRewards() const;
    [[nodiscard]] Rewards ClaimedRewards() const;
    // Claimed and pending ids, each once.
    [[nodiscard]] std::vector<std::string> ReferralUsers() const;

    [[nodiscard]] int32_t ClaimedReferralUsersCount() const;
    [[nodiscard]] int32_t TotalClaimedReferralUsers() const { return ClaimedReferralUsersCount(); }
    [[nodiscard]] int32_t ReferralsConsumedByClaimsRewards() const;
    [[nodiscard]] int32_t ReferralsConsumedByPendingRewards() const;
    [[nodiscard]] int32_t TotalConsumedReferralUsers() const;
    [[nodiscard]] int32_t TotalUnlockedRewards() const;
    [[nodiscard]] int32_t PendingRewardsCount() const;
    [[nodiscard]] int32_t ClaimedRewardsCount() const;
    [[nodiscard]] bool HasPendingReferralUsers() const;
    [[nodiscard]] bool HasPendingRewards() const;
    [[nodiscard]] int32_t UsersClaimedTowardsNewRewards() const;
    [[nodiscard]] bool HasUnlockedAllRewards() const;
    // The next tier to claim; none once every tier is claimed.
    [[nodiscard]] Tarnwick::Common::Option<IncentivizedInvitesRewardSettings> GetCurrentRewardSettings()
        const;
    // One view model per tier, in tier order.
    [[nodiscard]] std::vector<IncentivizedInvitesRewardViewModel> GetAllRewards() const;

private:
    [[nodiscard]] std::shared_ptr<const GameSave::IReadOnlyInviteFriendsSave> Save() const;

    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<IncentivizedInvitesSettingsAggregate> settingsAggregate_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
