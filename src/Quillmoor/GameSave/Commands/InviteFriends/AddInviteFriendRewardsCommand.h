#pragma once

#include <memory>

#include "Quillmoor/GameSave/Commands/InviteFriends/InviteFriendsCommandBase.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardModel.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends {

// Keeps an unlocked invite reward, the given object itself, as pending.
class AddInviteFriendRewardsCommand final : public InviteFriendsCommandBase {
public:
    // Throws std::invalid_argument for a null reward.
    explicit AddInviteFriendRewardsCommand(
        std::shared_ptr<::Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::IncentivizedInvitesRewardModel>
            rewardModel);

protected:
    void Execute(::Tarnwick::Quillmoor::GameSave::InviteFriendsSave& save) override;

private:
    std::shared_ptr<::Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::IncentivizedInvitesRewardModel>
        rewardModel_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends
