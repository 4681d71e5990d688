/*
 * Binds both interfaces and the class to a single ViewDataProxy, so a provider registered through
 * the class answers callers of either interface.
 */
#include "Quillmoor/Items/ViewDataProxyInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Items/ViewDataProxy.h"

namespace Tarnwick::Quillmoor::Items {

void ViewDataProxyInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<IItemDataProvider, IChestDataProvider, ViewDataProxy>().To<ViewDataProxy>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Items
