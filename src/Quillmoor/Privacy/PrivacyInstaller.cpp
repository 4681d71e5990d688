#include "Quillmoor/Privacy/PrivacyInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Privacy/GDPRController.h"

namespace Tarnwick::Quillmoor::Privacy {

void PrivacyInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<GDPRController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Privacy
