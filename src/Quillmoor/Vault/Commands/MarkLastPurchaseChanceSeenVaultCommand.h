#pragma once

#include "Quillmoor/Vault/Commands/VaultCommandBase.h"

namespace Tarnwick::Quillmoor::Vault {

// A popup was shown after the vault's deadline.
class MarkLastPurchaseChanceSeenVaultCommand final : public VaultCommandBase {
public:
    MarkLastPurchaseChanceSeenVaultCommand() = default;

protected:
    void Execute(VaultSave& vaultSave) override { vaultSave.SetHasSeenLastPurchaseChance(true); }
};

}  // namespace Tarnwick::Quillmoor::Vault
