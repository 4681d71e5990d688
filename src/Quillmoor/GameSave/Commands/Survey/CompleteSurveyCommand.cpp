/*
 * Marks the survey completed and queues its reward, which ClaimSurveyRewardCommand later takes
 * from the pending list.
 */
#include "Quillmoor/GameSave/Commands/Survey/CompleteSurveyCommand.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey {

CompleteSurveyCommand::CompleteSurveyCommand(
    std::shared_ptr<::Tarnwick::Quillmoor::Gameplay::Survey::SurveyRewardModel> reward)
    : reward_(std::move(reward)) {
    // Tests the member, because the parameter has been moved from and is null by now.
    if (!reward_) {
        throw std::invalid_argument("a survey reward is required");
    }
}

void CompleteSurveyCommand::Execute(::Tarnwick::Quillmoor::GameSave::SurveySave& save) {
    save.SetState(::Tarnwick::Quillmoor::Gameplay::Survey::SurveyState::Completed);
    // Shares the object instead of cloning it, since the claim finds it by address.
    save.PendingRewards().push_back(reward_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey
