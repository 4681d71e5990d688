#include "Quillmoor/Analytics/AnalyticsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/AnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {

void AnalyticsInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesAndSelfTo<AnalyticsController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Analytics
