/*
 * Takes the amount from the stored energy with a saturating subtraction; 3 less 5 hands -2 to
 * SetEnergy, as nothing here stops at 0.
 */
#include "Quillmoor/GameSave/Commands/General/ReduceEnergyCommand.h"

#include "Quillmoor/GameSave/SaturatingAdd.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

ReduceEnergyCommand::ReduceEnergyCommand(int32_t energy) : energy_(energy) {}

void ReduceEnergyCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetEnergy(SaturatingSubtract(save.Energy(), energy_));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
