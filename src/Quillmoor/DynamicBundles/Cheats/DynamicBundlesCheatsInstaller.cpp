/*
 * Binds the fake bundle popup cheat as one shared instance under its interfaces; the installer's
 * header needs only the function declared, so the cheat class stays out of files that include it.
 */
#include "Quillmoor/DynamicBundles/Cheats/DynamicBundlesCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/DynamicBundles/Cheats/ShowFakeDynamicBundlePopupCheat.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

void InstallDynamicBundlesCheats(Platform::Di::Container& container) {
    container.BindInterfacesTo<ShowFakeDynamicBundlePopupCheat>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
