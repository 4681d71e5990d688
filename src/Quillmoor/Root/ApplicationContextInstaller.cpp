#include "Quillmoor/Root/ApplicationContextInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Quillmoor/PlayerLoop/PlayerLoopInstaller.h"

namespace Tarnwick::Quillmoor::Root {

void ApplicationContextInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Install<Platform::Di::SignalBusInstaller>();
    container.Install<PlayerLoop::PlayerLoopInstaller>();
}

}  // namespace Tarnwick::Quillmoor::Root
