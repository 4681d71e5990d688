#include "Quillmoor/Advertisement/AdvertisementInstaller.h"

#include <memory>
#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Quillmoor/Advertisement/AdConfig.h"
#include "Quillmoor/Advertisement/AdConfigExtensions.h"
#include "Quillmoor/Advertisement/AdMob/AdMobPlacementConfig.h"
#include "Quillmoor/Advertisement/AdvertisementAutomationCommands.h"
#include "Quillmoor/Advertisement/AdvertisementController.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"

namespace Tarnwick::Quillmoor::Advertisement {

void AdvertisementInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<AdMobPlacementConfig>()
        .FromMethod([](const Platform::Di::InjectContext&) {
            return std::make_shared<AdMobPlacementConfig>(
                AdMobPlacementConfig::Load(AdMobPlacementConfig::ResourcePath));
        })
        .AsSingle();
    container.BindInterfacesTo<AdvertisementController>().AsSingle();
    container.BindInterfacesTo<AdvertisementAutomationCommands>().AsSingle().NonLazy();
    Config::ContainerBindingExtensions::BindEnumerableConfig<IAdConfig, AdConfig>(
        container, std::string(AdConfigExtensions::TableName));
}

}  // namespace Tarnwick::Quillmoor::Advertisement
