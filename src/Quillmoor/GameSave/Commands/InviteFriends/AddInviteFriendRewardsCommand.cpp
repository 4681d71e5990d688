/*
 * Appends a shared invite reward to the pending list, behind those already there.
 */
#include "Quillmoor/GameSave/Commands/InviteFriends/AddInviteFriendRewardsCommand.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends {

AddInviteFriendRewardsCommand::AddInviteFriendRewardsCommand(
    std::shared_ptr<::Tarnwick::Quillmoor::Gameplay::IncentivizedInvites::IncentivizedInvitesRewardModel>
        rewardModel)
    : rewardModel_(std::move(rewardModel)) {
    // Refused at construction, so Execute never puts a null in the list.
    if (!rewardModel_) {
        throw std::invalid_argument("an invite reward is required");
    }
}

void AddInviteFriendRewardsCommand::Execute(::Tarnwick::Quillmoor::GameSave::InviteFriendsSave& save) {
    // Shares the pointer, since ClaimFirstPendingReward finds a reward by address and would not
    // match a copy.
    save.PendingRewards().push_back(rewardModel_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends
