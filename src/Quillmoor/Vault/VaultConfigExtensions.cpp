/*
 * Drops a present but null or disabled configuration, testing for null first because IsEnabled is
 * called through the pointer.
 */
#include "Quillmoor/Vault/VaultConfigExtensions.h"

#include "Quillmoor/Vault/IVaultConfig.h"

namespace Tarnwick::Quillmoor::Vault {

VaultConfigExtensions::ConfigOption VaultConfigExtensions::GetEnabledConfig(const ConfigOption& config) {
    return config.Filter([](const std::shared_ptr<const IVaultConfig>& value) {
        return value != nullptr && value->IsEnabled();
    });
}

}  // namespace Tarnwick::Quillmoor::Vault
