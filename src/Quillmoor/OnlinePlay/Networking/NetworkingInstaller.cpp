/*
 * Binds NetworkAggregate as a single instance, so everything that resolves it from this container
 * shares one object.
 */
#include "Quillmoor/OnlinePlay/Networking/NetworkingInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/OnlinePlay/Networking/NetworkAggregate.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Networking {

void NetworkingInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<NetworkAggregate>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Networking
