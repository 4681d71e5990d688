#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/SaturatingAdd.h"
#include "Quillmoor/Vault/Commands/VaultCommandBase.h"

namespace Tarnwick::Quillmoor::Vault {

// Gems added to the vault; the merge count starts again, also for an amount of 0.
class CollectGemsVaultCommand final : public VaultCommandBase {
public:
    explicit CollectGemsVaultCommand(int32_t collectedAmount) : collectedAmount_(collectedAmount) {}

protected:
    void Execute(VaultSave& vaultSave) override {
        vaultSave.SetCollectedAmount(GameSave::SaturatingAdd(vaultSave.CollectedAmount(), collectedAmount_));
        vaultSave.SetMergeCount(0);
    }

private:
    int32_t collectedAmount_;
};

}  // namespace Tarnwick::Quillmoor::Vault
