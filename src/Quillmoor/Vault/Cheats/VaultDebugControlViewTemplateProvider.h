/*
 * Links the vault control's kind to its view template. The inherited base does the loading and
 * gets the catalogue key from this class, while the interface list lets the container bind it as
 * provider, initializable and disposable.
 */
#pragma once

#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/AssetAddressDebugControlViewTemplateProviderBase.h"
#include "Quillmoor/Vault/Cheats/IVaultDebugControl.h"

namespace Tarnwick::Quillmoor::Vault {

// The vault view's template from the asset catalogue, loaded once and held while its context lives.
class VaultDebugControlViewTemplateProvider final
    : public DebugSystem::AssetAddressDebugControlViewTemplateProviderBase<IVaultDebugControl> {
public:
    using Interfaces =
        Platform::Di::Interfaces<DebugSystem::IDebugControlViewTemplateProviderOf<IVaultDebugControl>,
                                 Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject = Platform::Di::Inject<DebugSystem::IDebugControlViewTemplateProvider>;

    using AssetAddressDebugControlViewTemplateProviderBase::AssetAddressDebugControlViewTemplateProviderBase;

protected:
    // Must match the key used by the view's RegisterTemplate, or the catalogue is asked for
    // another entry.
    [[nodiscard]] std::string TemplateKey() const override;
};

}  // namespace Tarnwick::Quillmoor::Vault
