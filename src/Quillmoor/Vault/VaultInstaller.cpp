/*
 * Sets up the vault feature in the container it is given and has the vault's UI classes register
 * their templates. The configuration table is bound first, then the controllers and the dump
 * command as single instances. The template registrations are static calls that take no container,
 * so they stand apart from the bindings. The cheats installer runs last, on the same container.
 */
#include "Quillmoor/Vault/VaultInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelController.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/Shop/IShopAnalyticsController.h"
#include "Quillmoor/Shop/IShopController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Badges/IBadgeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/Vault/Cheats/VaultCheatsInstaller.h"
#include "Quillmoor/Vault/IVaultConfig.h"
#include "Quillmoor/Vault/UI/VaultBadgePresenter.h"
#include "Quillmoor/Vault/UI/VaultCollectGemsUIController.h"
#include "Quillmoor/Vault/UI/VaultCollectGemsUIRoot.h"
#include "Quillmoor/Vault/UI/VaultUIRoot.h"
#include "Quillmoor/Vault/VaultAnalyticsController.h"
#include "Quillmoor/Vault/VaultConfig.h"
#include "Quillmoor/Vault/VaultController.h"
#include "Quillmoor/Vault/VaultDumpCommand.h"

namespace Tarnwick::Quillmoor::Vault {

void VaultInstaller::InstallBindings(Platform::Di::Container& container) {
    // The interface, the class behind it and the table key go together: code that asks for
    // IVaultConfig gets what is bound here under VaultConfig::TableKey.
    Config::ContainerBindingExtensions::BindConfig<IVaultConfig, VaultConfig>(container,
                                                                              VaultConfig::TableKey);
    // Bound under its own class as well as its interfaces, so a dependant can ask for
    // VaultController itself and share the one instance. The three bindings below offer interfaces
    // only.
    container.BindInterfacesAndSelfTo<VaultController>().AsSingle();
    container.BindInterfacesTo<VaultCollectGemsUIController>().AsSingle();
    container.BindInterfacesTo<VaultAnalyticsController>().AsSingle();
    // NonLazy has the container create the command even if nothing asks for it; without it, a
    // command no one depends on would not come to exist.
    container.BindInterfacesTo<VaultDumpCommand>().AsSingle().NonLazy();

    // The vault's screens and its badge.
    VaultUIRoot::RegisterTemplate();
    VaultCollectGemsUIRoot::RegisterTemplate();
    VaultBadgePresenter::RegisterTemplate();
    container.Install<VaultCheatsInstaller>();
}

}  // namespace Tarnwick::Quillmoor::Vault
