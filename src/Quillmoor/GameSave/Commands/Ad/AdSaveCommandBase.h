#pragma once

#include "Quillmoor/GameSave/AdSave.h"
#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads {

// Commands on the Ad sub-save; the sub-save is created with its defaults when absent.
class AdSaveCommandBase
    : public General::Commands::SubSaveCommandBase<::Tarnwick::Quillmoor::GameSave::AdSave,
                                                   &PlayerSave::AdSave, &PlayerSave::SetAdSave> {};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads
