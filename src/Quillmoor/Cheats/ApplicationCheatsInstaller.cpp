/*
 * Binds the debug menu's view template provider as one shared instance, reachable through its
 * interfaces and its own type.
 */
#include "Quillmoor/Cheats/ApplicationCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Cheats/DebugControlViewTemplateProvider.h"

namespace Tarnwick::Quillmoor::Cheats {

void InstallApplicationCheats(Platform::Di::Container& container) {
    container.BindInterfacesAndSelfTo<DebugControlViewTemplateProvider>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Cheats
