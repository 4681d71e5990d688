/*
 * Closes a vault as bought, storing the end time and the purchase flag in one command.
 */
#pragma once

#include "Platform/Core/DateTime.h"

#include "Quillmoor/Vault/Commands/VaultCommandBase.h"

namespace Tarnwick::Quillmoor::Vault {

// The vault was bought: it ends now.
class PurchaseVaultCommand final : public VaultCommandBase {
public:
    explicit PurchaseVaultCommand(Platform::DateTime currentTime) : currentTime_(currentTime) {}

protected:
    void Execute(VaultSave& vaultSave) override {
        vaultSave.SetEndTime(currentTime_);
        // This flag selects the cooldown after a purchase over the one after a timeout.
        vaultSave.SetHasPurchased(true);
    }

private:
    Platform::DateTime currentTime_;
};

}  // namespace Tarnwick::Quillmoor::Vault
