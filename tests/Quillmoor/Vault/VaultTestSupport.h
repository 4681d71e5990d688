#pragma once

#include <memory>

#include "Quillmoor/Vault/VaultConfig.h"

namespace Tarnwick::Quillmoor::Vault::Testing {

// The vault's test table: min 20, max 25, 3 merges make 10 gems, 72 h to run, 24 h and 12 h of cooldown.
inline std::shared_ptr<VaultConfig> TestVaultConfig() {
    auto config = std::make_shared<VaultConfig>();
    config->SetIsEnabled(true);
    config->SetUnlockLevel(5);
    config->SetRequiredMergesToCollectGems(3);
    config->SetGemAmountPerCollect(10);
    config->SetMinTargetAmount(20);
    config->SetMaxTargetAmount(25);
    config->SetActiveDurationHours(72);
    config->SetCooldownDurationAfterPurchaseHours(24);
    config->SetCooldownDurationAfterTimeoutHours(12);
    config->SetProductIdentifier(std::string("vault_offer"));
    return config;
}

}  // namespace Tarnwick::Quillmoor::Vault::Testing
