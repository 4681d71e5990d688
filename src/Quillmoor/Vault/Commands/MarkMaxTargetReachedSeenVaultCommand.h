#pragma once

#include "Quillmoor/Vault/Commands/VaultCommandBase.h"

namespace Tarnwick::Quillmoor::Vault {

// A popup was shown with the vault full.
class MarkMaxTargetReachedSeenVaultCommand final : public VaultCommandBase {
public:
    MarkMaxTargetReachedSeenVaultCommand() = default;

protected:
    void Execute(VaultSave& vaultSave) override { vaultSave.SetHasSeenMaxTargetReached(true); }
};

}  // namespace Tarnwick::Quillmoor::Vault
