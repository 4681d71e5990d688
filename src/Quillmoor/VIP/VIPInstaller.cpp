/*
 * Registers the VIP feature with the container: the pass controller, the popup flow, analytics,
 * the daily gems, the energy and backpack controllers, the config and the automation commands. It
 * then registers the templates of the four VIP screens and pulls in the cheats installer. The
 * bound classes find each other through their interfaces, so they don't construct one another.
 */
#include "Quillmoor/VIP/VIPInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/DecoratorBuilder.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Analytics/Google/IGoogleAnalyticsController.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerResources/IEnergyController.h"
#include "Quillmoor/PlayerResources/IPendingResourceVisualizationsController.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/Shop/IShopAnalyticsController.h"
#include "Quillmoor/Shop/IShopController.h"
#include "Quillmoor/Shop/IShopSectionCategoryFilter.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/VIP/BackpackSlots/VIPBackpackSlotsController.h"
#include "Quillmoor/VIP/Cheats/VIPCheatsInstaller.h"
#include "Quillmoor/VIP/MaxEnergyIncrease/VIPMaxEnergyIncreaseController.h"
#include "Quillmoor/VIP/Save/IVIPConfig.h"
#include "Quillmoor/VIP/Save/VIPConfig.h"
#include "Quillmoor/VIP/UI/VIPAdvertisementUIRoot.h"
#include "Quillmoor/VIP/UI/VIPCollectUIRoot.h"
#include "Quillmoor/VIP/UI/VIPEndedUIRoot.h"
#include "Quillmoor/VIP/UI/VIPInfoPurchaseUIRoot.h"
#include "Quillmoor/VIP/VIPAnalyticsController.h"
#include "Quillmoor/VIP/VIPAutomationCommands.h"
#include "Quillmoor/VIP/VIPController.h"
#include "Quillmoor/VIP/VIPDailyGemsController.h"
#include "Quillmoor/VIP/VIPFlowController.h"
#include "Quillmoor/VIP/VIPShopSectionCategoryFilter.h"

namespace Tarnwick::Quillmoor::VIP {

void VIPInstaller::InstallBindings(Platform::Di::Container& container) {
    // Bound by its interfaces only: users ask for IVIPController, as the flow and daily gems
    // controllers do, and not for the concrete class.
    container.BindInterfacesTo<VIPController>().AsSingle();
    // One shared instance matters here, because the advertisement block is a plain member; a
    // second instance would have its own and could show another advertisement.
    container.BindInterfacesAndSelfTo<VIPFlowController>().AsSingle();
    container.BindInterfacesAndSelfTo<VIPAnalyticsController>().AsSingle();
    // Wraps the shop's section filter instead of replacing it, so the filter bound elsewhere stays
    // in use underneath.
    container.Decorate<Shop::IShopSectionCategoryFilter>().With<VIPShopSectionCategoryFilter>();
    // Single for a similar reason: the queue of gems waiting to be shown lives in the object.
    container.BindInterfacesAndSelfTo<VIPDailyGemsController>().AsSingle();
    container.BindInterfacesAndSelfTo<VIPMaxEnergyIncreaseController>().AsSingle();
    container.BindInterfacesAndSelfTo<VIPBackpackSlotsController>().AsSingle();
    Config::ContainerBindingExtensions::BindConfig<IVIPConfig, VIPConfig>(container, VIPConfig::TableKey);
    // NonLazy has the object created even when nothing asks for it.
    container.BindInterfacesTo<VIPAutomationCommands>().AsSingle().NonLazy();
    // These are static calls that don't touch the container. The flow controller shows the last
    // three of these screens.
    VIPCollectUIRoot::RegisterTemplate();
    VIPInfoPurchaseUIRoot::RegisterTemplate();
    VIPAdvertisementUIRoot::RegisterTemplate();
    VIPEndedUIRoot::RegisterTemplate();
    container.Install<VIPCheatsInstaller>();
}

}  // namespace Tarnwick::Quillmoor::VIP
