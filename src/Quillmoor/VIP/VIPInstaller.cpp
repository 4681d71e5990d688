#include "Quillmoor/VIP/VIPInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Shop/IShopController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/VIP/Save/IVIPConfig.h"
#include "Quillmoor/VIP/Save/VIPConfig.h"
#include "Quillmoor/VIP/VIPAutomationCommands.h"
#include "Quillmoor/VIP/VIPController.h"

namespace Tarnwick::Quillmoor::VIP {

void VIPInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<VIPController>().AsSingle();
    Config::ContainerBindingExtensions::BindConfig<IVIPConfig, VIPConfig>(container, VIPConfig::TableKey);
    container.BindInterfacesTo<VIPAutomationCommands>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::VIP
