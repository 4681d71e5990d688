/*
 * Replaces the stored energy with the constructor's amount, without comparing it to the maximum
 * energy.
 */
#include "Quillmoor/GameSave/Commands/General/SetEnergyCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

SetEnergyCommand::SetEnergyCommand(int32_t amount) : amount_(amount) {}

void SetEnergyCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetEnergy(amount_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
