#pragma once

#include "Platform/Core/DateTime.h"
#include "Quillmoor/Vault/Commands/VaultCommandBase.h"

namespace Tarnwick::Quillmoor::Vault {

// Ends the vault as bought at the given time, so its purchase cooldown runs from there.
class AdjustVaultEndTimeCommand final : public VaultCommandBase {
public:
    explicit AdjustVaultEndTimeCommand(Platform::DateTime endTime) : endTime_(endTime) {}

protected:
    void Execute(VaultSave& vaultSave) override {
        vaultSave.SetEndTime(endTime_);
        vaultSave.SetHasPurchased(true);
    }

private:
    Platform::DateTime endTime_;
};

}  // namespace Tarnwick::Quillmoor::Vault
