/*
 * Overwrites the maximum energy of the general sub-save with the stored amount, neither added to
 * the old maximum nor clamped here.
 */
#include "Quillmoor/GameSave/Commands/General/SetMaxEnergyCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

SetMaxEnergyCommand::SetMaxEnergyCommand(int32_t amount) : amount_(amount) {}

void SetMaxEnergyCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetMaxEnergy(amount_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
