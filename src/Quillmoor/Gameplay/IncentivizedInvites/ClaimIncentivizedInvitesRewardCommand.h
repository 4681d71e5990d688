#pragma once

#include <memory>

#include "Quillmoor/GameSave/Commands/General/GeneralSaveCommandBase.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesRewardModel.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

// Pays a claimed invite reward: its increment is added to both energy and maximum energy, so the claim
// fills exactly the capacity it adds (energy is not capped here).
class ClaimIncentivizedInvitesRewardCommand final
    : public GameSave::General::Commands::GeneralSaveCommandBase {
public:
    // Throws std::invalid_argument for a null reward.
    explicit ClaimIncentivizedInvitesRewardCommand(
        std::shared_ptr<const IncentivizedInvitesRewardModel> reward);

protected:
    void Execute(GameSave::GeneralSave& save) override;

private:
    std::shared_ptr<const IncentivizedInvitesRewardModel> reward_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
