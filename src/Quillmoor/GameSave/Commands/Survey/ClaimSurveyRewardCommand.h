#pragma once

#include <memory>

#include "Quillmoor/GameSave/Commands/PlayerSaveCommandBase.h"
#include "Quillmoor/Gameplay/Survey/SurveyRewardModel.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey {

// Pays a pending survey reward, found by the very object: it moves from the pending to the claimed rewards,
// the survey counts as completed and its gems are added to an existing general sub-save. A reward that is
// not pending (already claimed, or never earned) changes nothing, so a reward never pays twice. Creates no
// sub-save.
class ClaimSurveyRewardCommand final : public PlayerSaveCommandBase {
public:
    explicit ClaimSurveyRewardCommand(std::shared_ptr<const Gameplay::Survey::SurveyRewardModel> rewardModel);

protected:
    void ExecuteOnSave(PlayerSave& save) override;

private:
    std::shared_ptr<const Gameplay::Survey::SurveyRewardModel> rewardModel_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey
