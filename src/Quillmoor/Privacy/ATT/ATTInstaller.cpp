#include "Quillmoor/Privacy/ATT/ATTInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Privacy/ATT/AndroidATTController.h"

namespace Tarnwick::Quillmoor::Privacy::ATT {

void ATTInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<AndroidATTController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Privacy::ATT
