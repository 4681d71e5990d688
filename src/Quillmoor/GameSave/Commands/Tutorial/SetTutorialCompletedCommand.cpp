/*
 * Sets the completed flag of the tutorial sub-save; a repeated run changes nothing, and the saved
 * step is left alone.
 */
#include "Quillmoor/GameSave/Commands/Tutorial/SetTutorialCompletedCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Tutorial {

void SetTutorialCompletedCommand::Execute(::Tarnwick::Quillmoor::GameSave::TutorialSave& save) {
    save.SetIsCompleted(true);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Tutorial
