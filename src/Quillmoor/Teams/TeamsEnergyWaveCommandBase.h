#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/TeamsEnergyWaveSave.h"
#include "Quillmoor/GameSave/TeamsSave.h"
#include "Quillmoor/Teams/TeamsCommandBase.h"

namespace Tarnwick::Quillmoor::Teams {

// Commands on the energy wave's record; a missing record (and teams sub-save) is first created empty.
class TeamsEnergyWaveCommandBase : public GameSave::General::Commands::NestedSaveCommandBase<
                                       TeamsCommandBase, TeamsSave, TeamsEnergyWaveSave,
                                       &TeamsSave::EditEnergyWaveSave, &TeamsSave::SetEnergyWaveSave> {};

}  // namespace Tarnwick::Quillmoor::Teams
