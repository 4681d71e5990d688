#pragma once

#include <cstdint>

#include "Quillmoor/Vault/Commands/VaultCommandBase.h"

namespace Tarnwick::Quillmoor::Vault {

// Sets the gems in the vault, whatever it held.
class AdjustVaultGemsCommand final : public VaultCommandBase {
public:
    explicit AdjustVaultGemsCommand(int32_t gems) : gems_(gems) {}

protected:
    void Execute(VaultSave& vaultSave) override { vaultSave.SetCollectedAmount(gems_); }

private:
    int32_t gems_;
};

}  // namespace Tarnwick::Quillmoor::Vault
