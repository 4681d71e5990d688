/*
 * Sets the survey state without looking at the old one; the command itself touches no pending or
 * claimed rewards.
 */
#include "Quillmoor/GameSave/Commands/Survey/StartSurveyCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey {

void StartSurveyCommand::Execute(::Tarnwick::Quillmoor::GameSave::SurveySave& save) {
    save.SetState(::Tarnwick::Quillmoor::Gameplay::Survey::SurveyState::InProgress);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey
