/*
 * Declares how the dynamic bundle services are built and connected; their work starts once the
 * container creates them. The controller, the flow and the badge controller are single instances,
 * bound under their own types and their interfaces, so whoever asks under either name shares the
 * same state. A signal binding leads from the unlock signal to that same flow instance.
 */
#include "Quillmoor/DynamicBundles/DynamicBundleInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Bundle/NewBundleUnlockedSignal.h"
#include "Quillmoor/DynamicBundles/Cheats/DynamicBundlesCheatsInstaller.h"
#include "Quillmoor/DynamicBundles/DynamicBundleAutomationCommands.h"
#include "Quillmoor/DynamicBundles/DynamicBundleBadgeController.h"
#include "Quillmoor/DynamicBundles/DynamicBundleController.h"
#include "Quillmoor/DynamicBundles/DynamicBundleFlowController.h"
#include "Quillmoor/DynamicBundles/IGlobalDynamicBundleConfig.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlesBadgePresenter.h"
#include "Quillmoor/DynamicBundles/UI/DynamicBundlesUIRoot.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Shop/IShopAnalyticsController.h"
#include "Quillmoor/Shop/IShopContentProviderController.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/Shop/IShopManager.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Badges/IBadgeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

void DynamicBundleInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesAndSelfTo<DynamicBundleController>().AsSingle();
    // NonLazy has the flow created without waiting for another class to ask for it.
    container.BindInterfacesAndSelfTo<DynamicBundleFlowController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<DynamicBundleBadgeController>().AsSingle();
    // FromResolve takes the handler from the container, so the signal reaches the single flow
    // bound above and not a separate instance with its own state.
    container.BindSignal<Bundle::NewBundleUnlockedSignal>()
        .ToMethod<IDynamicBundleFlowController>(
            [](IDynamicBundleFlowController& flow, const Bundle::NewBundleUnlockedSignal& signal) {
                flow.HandleNewBundleUnlockedSignal(signal);
            })
        .FromResolve();
    // Bound by interface only: asking for the concrete type finds no binding from here.
    container.BindInterfacesTo<DynamicBundleAutomationCommands>().AsSingle().NonLazy();
    DynamicBundlesUIRoot::RegisterTemplate();
    DynamicBundlesBadgePresenter::RegisterTemplate();
    container.Install<DynamicBundlesCheatsInstaller>();
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
