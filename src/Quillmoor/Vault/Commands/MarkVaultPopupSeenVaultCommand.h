#pragma once

#include "Quillmoor/Vault/Commands/VaultCommandBase.h"

namespace Tarnwick::Quillmoor::Vault {

// The vault's first popup was shown.
class MarkVaultPopupSeenVaultCommand final : public VaultCommandBase {
public:
    MarkVaultPopupSeenVaultCommand() = default;

protected:
    void Execute(VaultSave& vaultSave) override { vaultSave.SetHasSeenVaultPopup(true); }
};

}  // namespace Tarnwick::Quillmoor::Vault
