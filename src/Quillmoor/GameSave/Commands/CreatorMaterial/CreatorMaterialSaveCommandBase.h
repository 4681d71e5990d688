#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/CreatorMaterialSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::CreatorMaterial {

// Commands on the CreatorMaterial sub-save; the sub-save is created with its defaults when absent.
class CreatorMaterialSaveCommandBase
    : public General::Commands::SubSaveCommandBase<::Tarnwick::Quillmoor::GameSave::CreatorMaterialSave,
                                                   &PlayerSave::CreatorMaterialSave,
                                                   &PlayerSave::SetCreatorMaterialSave> {};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::CreatorMaterial
