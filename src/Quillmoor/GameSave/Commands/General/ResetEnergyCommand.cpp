/*
 * Overwrites the stored energy with 0, without setting the maximum or the last tick time.
 */
#include "Quillmoor/GameSave/Commands/General/ResetEnergyCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

void ResetEnergyCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetEnergy(0);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
