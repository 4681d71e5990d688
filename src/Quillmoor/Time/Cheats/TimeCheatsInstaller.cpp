/*
 * Binds the time cheat to its interfaces as a single instance, so they all lead to one object.
 */
#include "Quillmoor/Time/Cheats/TimeCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Time/Cheats/DisableServerTimeSyncCheat.h"

namespace Tarnwick::Time {

void InstallTimeCheats(Platform::Di::Container& container) {
    container.BindInterfacesTo<DisableServerTimeSyncCheat>().AsSingle();
}

}  // namespace Tarnwick::Time
