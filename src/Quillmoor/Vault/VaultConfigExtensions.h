#pragma once

#include <memory>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Vault {

class IVaultConfig;

class VaultConfigExtensions {
public:
    using ConfigOption = Tarnwick::Common::Option<std::shared_ptr<const IVaultConfig>>;

    VaultConfigExtensions() = delete;

    // The settings the vault works with: none when they are absent or switched off, as both mean the same.
    [[nodiscard]] static ConfigOption GetEnabledConfig(const ConfigOption& config);
};

}  // namespace Tarnwick::Quillmoor::Vault
