/*
 * Adds the debug control, its view template and the fake controller to the container. The view and
 * the fake controller share the single control, so a flag set in the menu decides the next ad
 * call.
 */
#include "Quillmoor/Advertisement/Cheats/AdvertisementCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Advertisement/Cheats/AdvertisementDebugControl.h"
#include "Quillmoor/Advertisement/Cheats/AdvertisementDebugControlView.h"
#include "Quillmoor/Advertisement/Cheats/AdvertisementDebugControlViewTemplateProvider.h"
#include "Quillmoor/Advertisement/Cheats/CheatAdvertisementController.h"

namespace Tarnwick::Quillmoor::Advertisement::Cheats {

void InstallAdvertisementCheats(Platform::Di::Container& container) {
    AdvertisementDebugControlView::RegisterTemplate();
    container.BindInterfacesTo<AdvertisementDebugControlViewTemplateProvider>().AsSingle();
    container.BindInterfacesTo<AdvertisementDebugControl>().AsSingle();
    // Needs the advertisement installer's own binding to wrap; the real controller is handed to
    // the cheat one.
    container.Decorate<IAdvertisementController>().With<CheatAdvertisementController>();
}

}  // namespace Tarnwick::Quillmoor::Advertisement::Cheats
