#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/FacebookSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Facebook {

// Commands on the Facebook sub-save; the sub-save is created with its defaults when absent.
class FacebookCommandBase
    : public General::Commands::SubSaveCommandBase<::Tarnwick::Quillmoor::GameSave::FacebookSave,
                                                   &PlayerSave::FacebookSave, &PlayerSave::SetFacebookSave> {
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Facebook
