#include "Quillmoor/Bundle/BundleInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Bundle/BundleBoughtSignal.h"
#include "Quillmoor/Bundle/BundleController.h"
#include "Quillmoor/Bundle/BundleDumpCommand.h"
#include "Quillmoor/Bundle/BundleExpiredSignal.h"
#include "Quillmoor/Bundle/ConversionOfferPopupHandler.h"
#include "Quillmoor/Bundle/NewBundleUnlockedSignal.h"
#include "Quillmoor/Bundle/UI/BundleBadgePresenter.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Badges/IBadgeController.h"

namespace Tarnwick::Quillmoor::Bundle {

void BundleInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesAndSelfTo<BundleController>().AsSingle();
    container.Bind<ConversionOfferPopupHandler>().AsSingle();
    container.DeclareSignal<NewBundleUnlockedSignal>();
    container.DeclareSignal<BundleBoughtSignal>();
    container.DeclareSignal<BundleExpiredSignal>();
    container.BindSignal<PlayerLevel::PlayerLevelUpSignal>()
        .ToMethod<IBundleController>(
            [](IBundleController& controller, const PlayerLevel::PlayerLevelUpSignal& signal) {
                controller.HandlePlayerLevelUp(signal);
            })
        .FromResolve();
    container.BindInterfacesTo<BundleDumpCommand>().AsSingle().NonLazy();
    UI::BundleBadgePresenter::RegisterTemplate();
}

}  // namespace Tarnwick::Quillmoor::Bundle
