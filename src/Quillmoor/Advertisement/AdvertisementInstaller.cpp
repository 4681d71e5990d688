#include "Quillmoor/Advertisement/AdvertisementInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Advertisement/AdvertisementController.h"

namespace Tarnwick::Quillmoor::Advertisement {

void AdvertisementInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<AdvertisementController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Advertisement
