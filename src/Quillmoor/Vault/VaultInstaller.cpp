#include "Quillmoor/Vault/VaultInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Vault/IVaultConfig.h"
#include "Quillmoor/Vault/VaultAnalyticsController.h"
#include "Quillmoor/Vault/VaultConfig.h"
#include "Quillmoor/Vault/VaultDumpCommand.h"

namespace Tarnwick::Quillmoor::Vault {

void VaultInstaller::InstallBindings(Platform::Di::Container& container) {
    Config::ContainerBindingExtensions::BindConfig<IVaultConfig, VaultConfig>(container,
                                                                              VaultConfig::TableKey);
    container.BindInterfacesTo<VaultAnalyticsController>().AsSingle();
    container.BindInterfacesTo<VaultDumpCommand>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::Vault
