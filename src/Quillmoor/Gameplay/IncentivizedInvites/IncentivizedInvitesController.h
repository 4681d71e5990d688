#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardSettings.h"

namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Social {
class GetSocialAggregate;
}

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

class IncentivizedInvitesAggregate;
class IncentivizedInvitesRewardModelFactory;
class IncentivizedInvitesSettingsAggregate;

// Changes the invites' saved state: referral users become pending, pending ones are counted, the tiers the
// counted users reach unlock, and the player claims them one by one for more energy.
class IncentivizedInvitesController {
public:
    using Inject = Platform::Di::Inject<GameSave::IGameSaveController, Social::GetSocialAggregate,
                                        IncentivizedInvitesAggregate, IncentivizedInvitesSettingsAggregate,
                                        IncentivizedInvitesRewardModelFactory, Platform::Di::SignalBus>;

    IncentivizedInvitesController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                  std::shared_ptr<Social::GetSocialAggregate> getSocialAggregate,
                                  std::shared_ptr<IncentivizedInvitesAggregate> aggregate,
                                  std::shared_ptr<IncentivizedInvitesSettingsAggregate> settingsAggregate,
                                  std::shared_ptr<IncentivizedInvitesRewardModelFactory> rewardModelFactory,
                                  std::shared_ptr<Platform::Di::SignalBus> signalBus);

    // The invite service's referral users not yet known become pending (each id once).
    void HandleReferralUsersUpdated();
    void ClaimPendingReferralUsers();
    void CheckForNewRewards();
    [[nodiscard]] std::vector<IncentivizedInvitesRewardSettings> GetRewardsToUnlock() const;
    [[nodiscard]] bool HasRewardsToUnlock(
        int32_t totalUnlockedRewards, int32_t unclaimedUsersCount,
        Tarnwick::Common::Option<IncentivizedInvitesRewardSettings>& nextReward) const;
    // Nothing pending: an error in the log, and no command or signal.
    void ClaimFirstPendingReward();

private:
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Social::GetSocialAggregate> getSocialAggregate_;
    std::shared_ptr<IncentivizedInvitesAggregate> aggregate_;
    std::shared_ptr<IncentivizedInvitesSettingsAggregate> settingsAggregate_;
    std::shared_ptr<IncentivizedInvitesRewardModelFactory> rewardModelFactory_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
