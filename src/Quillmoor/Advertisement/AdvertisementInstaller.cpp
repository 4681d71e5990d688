/*
 * Binds the rewarded ads into one container: the config table, the controller with its service,
 * model and analytics, the signal for a loaded ad, and the cheats. The parts meet only through the
 * container, so whoever asks for the model gets the same one the controller writes to. A gained
 * focus is routed to the controller, which starts another round of loads.
 */
#include "Quillmoor/Advertisement/AdvertisementInstaller.h"

#include <memory>
#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Advertisement/AdConfig.h"
#include "Quillmoor/Advertisement/AdConfigExtensions.h"
#include "Quillmoor/Advertisement/AdMob/AdMobMediationService.h"
#include "Quillmoor/Advertisement/AdMob/AdMobPlacementConfig.h"
#include "Quillmoor/Advertisement/AdMob/AdMobService.h"
#include "Quillmoor/Advertisement/AdPreloadedSignal.h"
#include "Quillmoor/Advertisement/AdvertisementAggregate.h"
#include "Quillmoor/Advertisement/AdvertisementAnalyticsController.h"
#include "Quillmoor/Advertisement/AdvertisementAutomationCommands.h"
#include "Quillmoor/Advertisement/AdvertisementController.h"
#include "Quillmoor/Advertisement/AdvertisementModel.h"
#include "Quillmoor/Advertisement/Cheats/AdvertisementCheatsInstaller.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/PlayerLoop/Signals/ApplicationFocusGained.h"

namespace Tarnwick::Quillmoor::Advertisement {

void AdvertisementInstaller::InstallBindings(Platform::Di::Container& container) {
    Config::ContainerBindingExtensions::BindEnumerableConfig<IAdConfig, AdConfig>(
        container, std::string(AdConfigExtensions::TableName));
    container.BindInterfacesTo<AdvertisementController>().AsSingle();
    container.BindInterfacesTo<AdvertisementAnalyticsController>().AsSingle();
    container.BindInterfacesTo<AdMobService>().AsSingle();
    container.BindInterfacesTo<AdvertisementAggregate>().AsSingle();
    // Single, because the controller marks a placement playing in this object; a reader with its
    // own copy would not see the mark.
    container.Bind<AdvertisementModel>().AsSingle();
    // Comes from a method because its content is loaded from a resource path, not injected.
    container.Bind<AdMobPlacementConfig>()
        .FromMethod([](const Platform::Di::InjectContext&) {
            return std::make_shared<AdMobPlacementConfig>(
                AdMobPlacementConfig::Load(AdMobPlacementConfig::ResourcePath));
        })
        .AsSingle();
    container.Bind<AdMobMediationService>().AsSingle();
    container.DeclareSignal<AdPreloadedSignal>();
    // Asks for the interface, not the class, so the cheats' decorator takes part in this call too
    // and passes it on.
    container.BindSignal<PlayerLoop::Signals::ApplicationFocusGained>()
        .ToMethod<IAdvertisementController>(
            [](IAdvertisementController& controller) { controller.PreloadAllRewardedAds(); })
        .FromResolve();
    // NonLazy creates it even if nothing asks for it.
    container.BindInterfacesTo<AdvertisementAutomationCommands>().AsSingle().NonLazy();
    // Decorates the IAdvertisementController bound above.
    container.Install<Cheats::AdvertisementCheatsInstaller>();
}

}  // namespace Tarnwick::Quillmoor::Advertisement
