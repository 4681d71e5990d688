/*
 * Wires the purchase flow into the game's container. IAPController is resolved from a
 * sub-container of its own, while the classes that price products, look up their contents and
 * grant them are bound in the outer container. A completed purchase travels as a signal, so the
 * code that fires it needs no direct call to the grant controller. The bindings are single
 * instances, which matters for the grant controller because it keeps started grants between calls.
 */
#include "Quillmoor/IAP/IAPInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Services/Store/IStore.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Bundle/IBundleControllerReadOnly.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/IAP/IAPAnalyticsController.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/IAP/IAPProductAggregate.h"
#include "Quillmoor/IAP/IAPProductContentResolver.h"
#include "Quillmoor/IAP/IAPSucceedController.h"
#include "Quillmoor/IAP/OnDeferredIAPPurchaseCompletedSignal.h"
#include "Quillmoor/IAP/OnIAPPurchaseCompletedSignal.h"
#include "Quillmoor/IAP/OnIAPPurchaseFailedSignal.h"
#include "Quillmoor/IAP/StoreBuyCommand.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/PlayerResources/Rewards/IApplyPlayerRewardCommand.h"
#include "Quillmoor/Shop/IShopConfig.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"

namespace Tarnwick::Quillmoor::IAP {

void IAPControllerInstaller::InstallBindings(Platform::Di::Container& container) {
    // Made at once: the store starts initialising with the game context.
    container.Bind<IAPController>().AsSingle().NonLazy();
}

void IAPInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<IAPProductAggregate>().AsSingle();
    // The inner installer binds the same type inside the sub-container, and this binding hands
    // that one instance to the outer container.
    container.Bind<IAPController>()
        .FromSubContainerResolve([](Platform::Di::Container& sub) { sub.Install<IAPControllerInstaller>(); })
        .AsSingle()
        .NonLazy();
    container.BindInterfacesTo<IAPAnalyticsController>().AsSingle();
    container.Bind<IAPProductContentResolver>().AsSingle();
    container.BindInterfacesTo<IAPSucceedController>().AsSingle();
    // The deferred and failed signals are only declared here; the completed one also gets a
    // handler below.
    container.DeclareSignal<OnDeferredIAPPurchaseCompletedSignal>();
    container.DeclareSignal<OnIAPPurchaseCompletedSignal>();
    container.DeclareSignal<OnIAPPurchaseFailedSignal>();
    // The handler resolves the shared grant controller, so a grant started by the signal can later
    // be found by WaitForGrant under the product's transaction ID.
    container.BindSignal<OnIAPPurchaseCompletedSignal>()
        .ToMethod<IIAPSucceedController>(
            [](IIAPSucceedController& grants, const OnIAPPurchaseCompletedSignal& signal) {
                grants.HandleIAPPurchase(signal.ProductInfo());
            })
        .FromResolve();
    // Scripts buy a store product as its shop unit would.
    container.BindInterfacesTo<StoreBuyCommand>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::IAP
