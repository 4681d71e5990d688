/*
 * Overwrites the gem balance with 0, whatever it was; coins are not set here.
 */
#include "Quillmoor/GameSave/Commands/General/ResetGemsCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

void ResetGemsCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetGems(0);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
