/*
 * Makes the refill ad controller available from the container under the interface it lists.
 */
#include "Quillmoor/Advertisement/OutOfEnergyAdvertisementInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Advertisement/OutOfEnergyAdvertisementController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Advertisement {

void OutOfEnergyAdvertisementInstaller::InstallBindings(Platform::Di::Container& container) {
    // One shared instance serves the whole container, built from the types in the controller's
    // Inject list.
    container.BindInterfacesTo<OutOfEnergyAdvertisementController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Advertisement
