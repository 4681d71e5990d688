#include "Quillmoor/UserWise/UserWiseInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/UserWise/UserWiseController.h"

namespace Tarnwick::Quillmoor::UserWise {

void UserWiseInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<UserWiseController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::UserWise
