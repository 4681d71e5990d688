/*
 * Binds the controller as a single instance, reached through the interface it declares and not by
 * its class.
 */
#include "Quillmoor/Social/GetSocialInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Social/GetSocialController.h"

namespace Tarnwick::Quillmoor::Social {

void GetSocialInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<GetSocialController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Social
