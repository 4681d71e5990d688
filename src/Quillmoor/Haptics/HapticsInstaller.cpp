#include "Quillmoor/Haptics/HapticsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Haptics/NoHapticsController.h"

namespace Tarnwick::Quillmoor::Haptics {

void HapticsInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<NoHapticsController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Haptics
