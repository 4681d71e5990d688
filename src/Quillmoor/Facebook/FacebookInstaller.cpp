#include "Quillmoor/Facebook/FacebookInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Facebook/FacebookController.h"

namespace Tarnwick::Quillmoor::Facebook {

void FacebookInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<FacebookController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Facebook
