#pragma once

#include "Quillmoor/GameSave/Commands/SubSaveCommandBase.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/VaultSave.h"

namespace Tarnwick::Quillmoor::Vault {

// Commands on the vault sub-save; a missing one is first created empty, without a start time. They check
// nothing: the vault's limits are the controller's business.
class VaultCommandBase
    : public GameSave::General::Commands::SubSaveCommandBase<VaultSave, &GameSave::PlayerSave::VaultSave,
                                                             &GameSave::PlayerSave::SetVaultSave> {};

}  // namespace Tarnwick::Quillmoor::Vault
