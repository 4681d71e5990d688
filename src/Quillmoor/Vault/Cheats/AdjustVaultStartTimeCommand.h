#pragma once

#include "Platform/Core/DateTime.h"
#include "Quillmoor/Vault/Commands/VaultCommandBase.h"

namespace Tarnwick::Quillmoor::Vault {

// Moves the vault's start, and with it its deadline.
class AdjustVaultStartTimeCommand final : public VaultCommandBase {
public:
    explicit AdjustVaultStartTimeCommand(Platform::DateTime startTime) : startTime_(startTime) {}

protected:
    void Execute(VaultSave& vaultSave) override { vaultSave.SetStartTime(startTime_); }

private:
    Platform::DateTime startTime_;
};

}  // namespace Tarnwick::Quillmoor::Vault
