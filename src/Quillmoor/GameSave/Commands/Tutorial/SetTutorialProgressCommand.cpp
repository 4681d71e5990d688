/*
 * Replaces the saved tutorial step with the one given at construction, without comparing them, so
 * a lower step moves the progress back.
 */
#include "Quillmoor/GameSave/Commands/Tutorial/SetTutorialProgressCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Tutorial {

SetTutorialProgressCommand::SetTutorialProgressCommand(int32_t tutorialStep) : tutorialStep_(tutorialStep) {}

void SetTutorialProgressCommand::Execute(::Tarnwick::Quillmoor::GameSave::TutorialSave& save) {
    save.SetTutorialStep(tutorialStep_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Tutorial
