/*
 * Fills the container with the bindings, signals and UI templates of the bundle offers. Two signal
 * bindings carry the control flow: a player level-up is passed to the bundle controller, and a
 * bundle purchase clears the popup handler's display limit. The cheats installer comes last and
 * relies on the controller and handler bound here.
 */
#include "Quillmoor/Bundle/BundleInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Bundle/BundleBoughtSignal.h"
#include "Quillmoor/Bundle/BundleController.h"
#include "Quillmoor/Bundle/BundleDumpCommand.h"
#include "Quillmoor/Bundle/BundleExpiredSignal.h"
#include "Quillmoor/Bundle/Cheats/BundleCheatsInstaller.h"
#include "Quillmoor/Bundle/ConversionOfferPopupHandler.h"
#include "Quillmoor/Bundle/NewBundleUnlockedSignal.h"
#include "Quillmoor/Bundle/UI/BundleAdvertisementUIMediator.h"
#include "Quillmoor/Bundle/UI/BundleAdvertisementUIRoot.h"
#include "Quillmoor/Bundle/UI/BundleBadgePresenter.h"
#include "Quillmoor/DynamicBundles/IDynamicBundlesDump.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/Shop/IShopAnalyticsController.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/Shop/IShopManager.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Badges/IBadgeController.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Bundle {

void BundleInstaller::InstallBindings(Platform::Di::Container& container) {
    // Bound as itself too, because the dump command asks for a lazy BundleController and not for
    // an interface.
    container.BindInterfacesAndSelfTo<BundleController>().AsSingle();
    // The concrete type is needed as well: the purchase binding below and the advertisement cheat
    // both ask for it by class.
    container.BindInterfacesAndSelfTo<ConversionOfferPopupHandler>().AsSingle();
    container.BindInterfacesTo<BundleAdvertisementUIMediator>().AsSingle();
    container.DeclareSignal<NewBundleUnlockedSignal>();
    container.DeclareSignal<BundleBoughtSignal>();
    container.DeclareSignal<BundleExpiredSignal>();
    container.BindSignal<PlayerLevel::PlayerLevelUpSignal>()
        .ToMethod<IBundleController>(
            [](IBundleController& controller, const PlayerLevel::PlayerLevelUpSignal& signal) {
                controller.HandlePlayerLevelUp(signal);
            })
        .FromResolve();
    // After a purchase the stored display time no longer holds back the next idle advert.
    container.BindSignal<BundleBoughtSignal>()
        .ToMethod<ConversionOfferPopupHandler>(
            [](ConversionOfferPopupHandler& handler) { handler.ResetShowLimitForPopup(); })
        .FromResolve();
    // NonLazy because no other binding here asks for the command, and it registers itself only
    // once it exists and is initialized.
    container.BindInterfacesTo<BundleDumpCommand>().AsSingle().NonLazy();
    UI::BundleBadgePresenter::RegisterTemplate();
    BundleAdvertisementUIRoot::RegisterTemplate();
    // Adds nothing when cheats are disabled, since the installer's body is then empty.
    container.Install<BundleCheatsInstaller>();
}

}  // namespace Tarnwick::Quillmoor::Bundle
