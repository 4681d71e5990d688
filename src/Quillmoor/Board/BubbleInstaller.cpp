#include "Quillmoor/Board/BubbleInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Board/NoBubbleController.h"

namespace Tarnwick::Quillmoor::Board {

void BubbleInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<NoBubbleController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Board
