/*
 * Replaces the last energy tick time with the given option; an empty option is written too, which
 * clears the stored time.
 */
#include "Quillmoor/GameSave/Commands/General/SetLastEnergyTickCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

SetLastEnergyTickCommand::SetLastEnergyTickCommand(Tarnwick::Common::Option<Platform::DateTime> time)
    : time_(time) {}

void SetLastEnergyTickCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetLastEnergyTickTime(time_);
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
