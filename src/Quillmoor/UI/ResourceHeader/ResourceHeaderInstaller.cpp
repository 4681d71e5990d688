/*
 * Binds one header mediator under both its interface and its own type, so either request can
 * resolve it.
 */
#include "Quillmoor/UI/ResourceHeader/ResourceHeaderInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/UI/ResourceHeader/ResourceHeaderMediator.h"

namespace Tarnwick::Quillmoor::UI {

void ResourceHeaderInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesAndSelfTo<ResourceHeaderMediator>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::UI
