#include "Quillmoor/Advertisement/AdvertisementInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Advertisement/AdConfig.h"
#include "Quillmoor/Advertisement/AdConfigExtensions.h"
#include "Quillmoor/Advertisement/AdvertisementController.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"

namespace Tarnwick::Quillmoor::Advertisement {

void AdvertisementInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<AdvertisementController>().AsSingle();
    Config::ContainerBindingExtensions::BindEnumerableConfig<IAdConfig, AdConfig>(
        container, std::string(AdConfigExtensions::TableName));
}

}  // namespace Tarnwick::Quillmoor::Advertisement
