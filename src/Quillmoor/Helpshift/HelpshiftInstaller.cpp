#include "Quillmoor/Helpshift/HelpshiftInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Helpshift/HelpshiftController.h"

namespace Tarnwick::Quillmoor::Helpshift {

void HelpshiftInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<HelpshiftController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Helpshift
