#pragma once

#include "Platform/Core/DateTime.h"

#include "Quillmoor/Vault/Commands/VaultCommandBase.h"

namespace Tarnwick::Quillmoor::Vault {

// The vault ends now; whether it was bought stays as it is.
class EndWithoutPurchaseVaultCommand final : public VaultCommandBase {
public:
    explicit EndWithoutPurchaseVaultCommand(Platform::DateTime currentTime) : currentTime_(currentTime) {}

protected:
    void Execute(VaultSave& vaultSave) override { vaultSave.SetEndTime(currentTime_); }

private:
    Platform::DateTime currentTime_;
};

}  // namespace Tarnwick::Quillmoor::Vault
