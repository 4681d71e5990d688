/*
 * Stores the end time in the general sub-save, wrapped in an Option because the setter takes an
 * optional time; the end stored before is not read.
 */
#include "Quillmoor/GameSave/Commands/General/StartUnlimitedEnergyEffectCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

StartUnlimitedEnergyEffectCommand::StartUnlimitedEnergyEffectCommand(Platform::DateTime endTime)
    : endTime_(endTime) {}

void StartUnlimitedEnergyEffectCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetUnlimitedEnergyEndTime(Tarnwick::Common::Option<Platform::DateTime>(endTime_));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
