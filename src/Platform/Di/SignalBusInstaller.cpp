/*
 * Binds SignalBus under ILateDisposable too, so a Kernel ends its subscriptions at disposal.
 */
#include "Platform/Di/SignalBusInstaller.h"

#include "Platform/Di/SignalBus.h"

namespace Platform::Di {

void SignalBusInstaller::InstallBindings(Container& container) {
    container.Bind<SignalBus, ILateDisposable>().To<SignalBus>().AsSingle().CopyIntoAllSubContainers();
}

}  // namespace Platform::Di
