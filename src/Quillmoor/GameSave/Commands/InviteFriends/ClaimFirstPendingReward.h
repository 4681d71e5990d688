#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Quillmoor/GameSave/Commands/PlayerSaveCommandBase.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardModel.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends {

// Claims the first pending invite reward, found by the very object: it moves from the pending to the
// claimed rewards of an existing invite sub-save, and only then its increment is added to energy and maximum
// energy (creating the general sub-save when needed). Without a reward it only logs an error when there is an
// invite sub-save; a reward that is not pending, or no invite sub-save, pays nothing.
class ClaimFirstPendingReward final : public PlayerSaveCommandBase {
public:
    using Reward = Gameplay::IncentivizedInvites::IncentivizedInvitesRewardModel;

    explicit ClaimFirstPendingReward(Tarnwick::Common::Option<std::shared_ptr<const Reward>> reward);

protected:
    void ExecuteOnSave(PlayerSave& save) override;

private:
    Tarnwick::Common::Option<std::shared_ptr<const Reward>> reward_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::InviteFriends
