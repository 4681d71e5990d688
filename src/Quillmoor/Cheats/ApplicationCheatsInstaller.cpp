#include "Quillmoor/Cheats/ApplicationCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Cheats/DebugControlViewTemplateProvider.h"

namespace Tarnwick::Quillmoor::Cheats {

void ApplicationCheatsInstaller::InstallCheatBindings(Platform::Di::Container& container) {
    container.BindInterfacesAndSelfTo<DebugControlViewTemplateProvider>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Cheats
