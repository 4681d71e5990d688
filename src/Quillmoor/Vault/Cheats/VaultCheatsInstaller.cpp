/*
 * Makes the vault's debug view available to the container: the view's template is registered
 * first, then the template provider and the control are bound as single instances, so the
 * provider's key has a builder before anything resolves it.
 */
#include "Quillmoor/Vault/Cheats/VaultCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Vault/Cheats/VaultDebugControl.h"
#include "Quillmoor/Vault/Cheats/VaultDebugControlView.h"
#include "Quillmoor/Vault/Cheats/VaultDebugControlViewTemplateProvider.h"
#include "Quillmoor/Vault/IVaultConfig.h"

namespace Tarnwick::Quillmoor::Vault {

void InstallVaultCheats(Platform::Di::Container& container) {
    VaultDebugControlView::RegisterTemplate();
    container.BindInterfacesTo<VaultDebugControlViewTemplateProvider>().AsSingle();
    container.BindInterfacesTo<VaultDebugControl>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Vault
