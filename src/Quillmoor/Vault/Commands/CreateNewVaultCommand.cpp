/*
 * Builds a fresh vault that has just its start time set and puts it in the player's save in place
 * of the old one.
 */
#include "Quillmoor/Vault/Commands/CreateNewVaultCommand.h"

#include <memory>

#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/VaultSave.h"

namespace Tarnwick::Quillmoor::Vault {

void CreateNewVaultCommand::ExecuteOnSave(GameSave::PlayerSave& save) {
    auto vault = std::make_shared<VaultSave>();
    vault->SetStartTime(startTime_);
    save.SetVaultSave(vault);
}

}  // namespace Tarnwick::Quillmoor::Vault
