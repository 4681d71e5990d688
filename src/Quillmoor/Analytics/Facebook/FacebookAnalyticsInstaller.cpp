#include "Quillmoor/Analytics/Facebook/FacebookAnalyticsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/Facebook/NullFacebookAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics::Facebook {

void FacebookAnalyticsInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesAndSelfTo<NullFacebookAnalyticsController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Analytics::Facebook
