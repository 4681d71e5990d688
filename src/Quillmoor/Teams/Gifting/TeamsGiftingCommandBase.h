#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/TeamsSave.h"
#include "Quillmoor/Teams/Gifting/Save/TeamsGiftingSave.h"
#include "Quillmoor/Teams/TeamsCommandBase.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// Commands on the gifting record; a missing record (and teams sub-save) is first created empty.
class TeamsGiftingCommandBase
    : public GameSave::General::Commands::NestedSaveCommandBase<TeamsCommandBase, TeamsSave, TeamsGiftingSave,
                                                                &TeamsSave::EditGiftingSave,
                                                                &TeamsSave::SetGiftingSave> {};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
