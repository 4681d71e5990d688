/*
 * Binds the advertisement cheat to its interfaces as a single instance; BundleCheatsInstaller
 * calls this when cheats are enabled.
 */
#include "Quillmoor/Bundle/Cheats/BundleCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Bundle/Cheats/ShowAllBundleAdvertisementsCheat.h"
#include "Quillmoor/Bundle/ConversionOfferPopupHandler.h"
#include "Quillmoor/Bundle/IBundleController.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Bundle {

void InstallBundleCheats(Platform::Di::Container& container) {
    container.BindInterfacesTo<ShowAllBundleAdvertisementsCheat>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Bundle
