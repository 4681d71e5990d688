/*
 * Gives the base class the same key under which the vault debug view registers its template.
 */
#include "Quillmoor/Vault/Cheats/VaultDebugControlViewTemplateProvider.h"

#include "Quillmoor/Vault/Cheats/VaultDebugControlView.h"

namespace Tarnwick::Quillmoor::Vault {

std::string VaultDebugControlViewTemplateProvider::TemplateKey() const {
    return VaultDebugControlView::TemplateKey;
}

}  // namespace Tarnwick::Quillmoor::Vault
