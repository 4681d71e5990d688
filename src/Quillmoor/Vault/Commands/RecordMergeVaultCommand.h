#pragma once

#include "Quillmoor/GameSave/SaturatingAdd.h"
#include "Quillmoor/Vault/Commands/VaultCommandBase.h"

namespace Tarnwick::Quillmoor::Vault {

// One more merge counted towards the next gem collection.
class RecordMergeVaultCommand final : public VaultCommandBase {
public:
    RecordMergeVaultCommand() = default;

protected:
    void Execute(VaultSave& vaultSave) override {
        vaultSave.SetMergeCount(GameSave::SaturatingAdd(vaultSave.MergeCount(), 1));
    }
};

}  // namespace Tarnwick::Quillmoor::Vault
