#include "Quillmoor/IAP/IAPInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/IAP/IAPProductAggregate.h"

namespace Tarnwick::Quillmoor::IAP {

void IAPInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<IAPProductAggregate>().AsSingle();
    container.Bind<IAPController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::IAP
