#include "Quillmoor/DynamicBundles/DynamicBundleInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/DynamicBundles/DynamicBundleAutomationCommands.h"
#include "Quillmoor/DynamicBundles/DynamicBundleController.h"
#include "Quillmoor/DynamicBundles/IGlobalDynamicBundleConfig.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Shop/IShopContentProviderController.h"
#include "Quillmoor/Shop/IShopManager.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

void DynamicBundleInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesAndSelfTo<DynamicBundleController>().AsSingle();
    container.BindInterfacesTo<DynamicBundleAutomationCommands>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
