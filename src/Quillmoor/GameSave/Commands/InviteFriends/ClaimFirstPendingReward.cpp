/*
 * Moves one reward from the pending to the claimed list and then pays it, leaving early when
 * something needed is absent. It works on the whole player save, because the payment reaches
 * beyond the invite sub-save.
 */
#include "Quillmoor/GameSave/Commands/InviteFriends/ClaimFirstPendingReward.h"

#include <algorithm>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/GameSave/InviteFriendsSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/ClaimIncentivizedInvitesRewardCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends {

ClaimFirstPendingReward::ClaimFirstPendingReward(
    Tarnwick::Common::Option<std::shared_ptr<const Reward>> reward)
    : reward_(std::move(reward)) {}

void ClaimFirstPendingReward::ExecuteOnSave(PlayerSave& save) {
    const std::shared_ptr<InviteFriendsSave> invites = save.InviteFriendsSave().GetOrElse(nullptr);
    if (!invites) {
        return;
    }
    const std::shared_ptr<const Reward> reward = reward_.GetOrElse(nullptr);
    if (!reward) {
        TWDebug::LogError("Tried to claim reward when there is no pending rewards");
        return;
    }
    auto& pending = invites->PendingRewards();
    // Compared by address, so an equal but separate reward object does not match; a null entry
    // cannot match either, as reward is not null here.
    const auto found = std::find_if(pending.begin(), pending.end(),
                                    [&reward](const auto& held) { return held.get() == reward.get(); });
    if (found == pending.end()) {
        return;
    }
    // The pointer is copied before the erase, which invalidates the iterator and drops the list's
    // own reference.
    std::shared_ptr<Reward> claimed = *found;
    pending.erase(found);
    invites->ClaimedRewards().push_back(std::move(claimed));
    // Paid only for the reward just taken off the pending list, so a second claim of it pays nothing.
    Gameplay::IncentivizedInvites::ClaimIncentivizedInvitesRewardCommand pay(reward);
    // Called through the interface, where Execute is public.
    static_cast<IGameSaveCommand&>(pay).Execute(save);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends
