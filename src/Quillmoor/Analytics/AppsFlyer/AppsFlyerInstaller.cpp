/*
 * Binds the attribution SDK interface to its local implementation and the controller that starts
 * it to its interfaces, each as a single instance.
 */
#include "Quillmoor/Analytics/AppsFlyer/AppsFlyerInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Services/Attribution/LocalAttributionSdk.h"
#include "Quillmoor/Analytics/AppsFlyer/AppsFlyerController.h"
#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"
#include "Quillmoor/Firebase/FirebaseClientModel.h"

namespace Tarnwick::Quillmoor::Analytics::AppsFlyer {

void AppsFlyerInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<Platform::Services::Attribution::IAttributionSdk>()
        .To<Platform::Services::Attribution::LocalAttributionSdk>()
        .AsSingle();
    // The controller must stay single: its guard against a second start is a member, so another
    // instance would start the SDK again.
    container.BindInterfacesTo<AppsFlyerController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Analytics::AppsFlyer
