#pragma once

#include "Quillmoor/Vault/VaultAnalyticsUIContext.h"

namespace Tarnwick::Quillmoor::Vault {

// Opens the vault popup; the badges call it.
class IVaultPopupController {
public:
    virtual ~IVaultPopupController() = default;

    virtual void ShowVaultPopup(VaultAnalyticsUIContext context) = 0;

protected:
    IVaultPopupController() = default;
    IVaultPopupController(const IVaultPopupController&) = default;
    IVaultPopupController& operator=(const IVaultPopupController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Vault
