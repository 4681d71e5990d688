#pragma once

#include "Quillmoor/Vault/IVaultPopupController.h"

namespace Tarnwick::Quillmoor::Vault {

// The gem vault's controller.
class IVaultController : public IVaultPopupController {};

}  // namespace Tarnwick::Quillmoor::Vault
