/*
 * Moves one reward from the pending to the claimed list and pays its gems. It builds on
 * PlayerSaveCommandBase directly, because it works on two sub-saves and must create neither.
 */
#include "Quillmoor/GameSave/Commands/Survey/ClaimSurveyRewardCommand.h"

#include <algorithm>
#include <utility>

#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaturatingAdd.h"
#include "Quillmoor/GameSave/SurveySave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey {

ClaimSurveyRewardCommand::ClaimSurveyRewardCommand(
    std::shared_ptr<const Gameplay::Survey::SurveyRewardModel> rewardModel)
    : rewardModel_(std::move(rewardModel)) {}

void ClaimSurveyRewardCommand::ExecuteOnSave(PlayerSave& save) {
    const std::shared_ptr<SurveySave> survey = save.SurveySave().GetOrElse(nullptr);
    if (!survey || !rewardModel_) {
        return;
    }
    auto& pending = survey->PendingRewards();
    const auto found = std::find_if(pending.begin(), pending.end(), [this](const auto& reward) {
        // Compares addresses, so a different reward object with equal contents does not count as
        // pending.
        return reward.get() == rewardModel_.get();
    });
    if (found == pending.end()) {
        return;
    }
    // Copied out before the erase, which invalidates the iterator; the copy is then used for the
    // claimed list and the payment.
    std::shared_ptr<Gameplay::Survey::SurveyRewardModel> reward = *found;
    pending.erase(found);
    survey->ClaimedRewards().push_back(reward);
    survey->SetState(Gameplay::Survey::SurveyState::Completed);
    save.GeneralSave().MatchSome([&reward](const std::shared_ptr<GameSave::GeneralSave>& general) {
        // With 40 gems saved and a reward of 10, the new balance is 50.
        general->SetGems(SaturatingAdd(general->Gems(), reward->Gems));
    });
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey
