#pragma once

#include "Quillmoor/Vault/Commands/VaultCommandBase.h"

namespace Tarnwick::Quillmoor::Vault {

// A popup was shown with the minimum reached.
class MarkMinTargetReachedSeenVaultCommand final : public VaultCommandBase {
public:
    MarkMinTargetReachedSeenVaultCommand() = default;

protected:
    void Execute(VaultSave& vaultSave) override { vaultSave.SetHasSeenMinTargetReached(true); }
};

}  // namespace Tarnwick::Quillmoor::Vault
