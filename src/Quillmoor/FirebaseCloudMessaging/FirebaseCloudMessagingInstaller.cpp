/*
 * Binds the cloud messaging controller into the container under its interface.
 */
#include "Quillmoor/FirebaseCloudMessaging/FirebaseCloudMessagingInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"
#include "Quillmoor/FirebaseCloudMessaging/FirebaseCloudMessagingController.h"

namespace Tarnwick::Quillmoor::FirebaseCloudMessaging {

void FirebaseCloudMessagingInstaller::InstallBindings(Platform::Di::Container& container) {
    // The single instance matters because the token and the registered flag live in the
    // controller's own fields.
    container.BindInterfacesTo<FirebaseCloudMessagingController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::FirebaseCloudMessaging
