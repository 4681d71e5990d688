/*
 * Writes the given bool to the initialized flag of the General save, so it can clear the flag as
 * well as set it.
 */
#include "Quillmoor/GameSave/Commands/General/SetInitializationStatusCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

SetInitializationStatusCommand::SetInitializationStatusCommand(bool hasBeenInitialized)
    : hasBeenInitialized_(hasBeenInitialized) {}

void SetInitializationStatusCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetHasInitialized(hasBeenInitialized_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
