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
    : reward_(std::move(reward)) {
    // The reward command needs a reward, so it is chained only when there is one.
    reward_.MatchSome([this](const std::shared_ptr<const Reward>& given) {
        SetChainedCommand(
            std::make_shared<Gameplay::IncentivizedInvites::ClaimIncentivizedInvitesRewardCommand>(given));
    });
}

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
    const auto found = std::find_if(pending.begin(), pending.end(),
                                    [&reward](const auto& held) { return held.get() == reward.get(); });
    if (found != pending.end()) {
        std::shared_ptr<Reward> claimed = *found;
        pending.erase(found);
        invites->ClaimedRewards().push_back(std::move(claimed));
    }
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends
