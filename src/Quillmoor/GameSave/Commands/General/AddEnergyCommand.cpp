/*
 * Adds to the stored energy with a saturating add; the maximum energy is not consulted here, so
 * the sum may exceed it.
 */
#include "Quillmoor/GameSave/Commands/General/AddEnergyCommand.h"

#include "Quillmoor/GameSave/SaturatingAdd.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

AddEnergyCommand::AddEnergyCommand(int32_t energy) : energy_(energy) {}

void AddEnergyCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetEnergy(SaturatingAdd(save.Energy(), energy_));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
