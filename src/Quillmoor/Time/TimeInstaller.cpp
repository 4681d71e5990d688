/*
 * Binds TimeController once under its clock contracts, so their users share one offset, then runs
 * the cheats installer.
 */
#include "Quillmoor/Time/TimeInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Time/Cheats/TimeCheatsInstaller.h"
#include "Quillmoor/Time/TimeController.h"

namespace Tarnwick::Time {

void TimeInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<TimeController>().AsSingle();
    container.Install<TimeCheatsInstaller>();
}

}  // namespace Tarnwick::Time
