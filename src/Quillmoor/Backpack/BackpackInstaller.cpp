#include "Quillmoor/Backpack/BackpackInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Backpack/NoBackpackTutorialController.h"

namespace Tarnwick::Quillmoor::Backpack {

void BackpackInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<NoBackpackTutorialController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Backpack
