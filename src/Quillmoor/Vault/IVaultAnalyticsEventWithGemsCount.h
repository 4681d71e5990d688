#pragma once

#include <cstdint>

#include "Quillmoor/Vault/IVaultAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Vault {

// A vault event that tells how many gems the vault held after the reported step.
class IVaultAnalyticsEventWithGemsCount : public virtual IVaultAnalyticsEvent {
public:
    [[nodiscard]] virtual int32_t TotalGemsCount() const = 0;
};

}  // namespace Tarnwick::Quillmoor::Vault
