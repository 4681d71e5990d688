#include "Quillmoor/Analytics/Google/GoogleAnalyticsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/Google/StandInGoogleAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics::Google {

void GoogleAnalyticsInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesAndSelfTo<StandInGoogleAnalyticsController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Analytics::Google
