/*
 * Binds the remote configuration source and the update check as single shared instances, and
 * registers the update screen's template in the same pass, so that the screen
 * VersionUpdateController asks for by type has been registered by then.
 */
#include "Quillmoor/OnlinePlay/RemoteConfig/RemoteConfigInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Services/Firebase/FirebaseRemoteConfig.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/AppVersionUpdateUIRoot.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/RemoteConfigFirebase.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/VersionUpdateController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

void RemoteConfigInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<RemoteConfigFirebase>().AsSingle();
    container.Bind<VersionUpdateController>().AsSingle();
    AppVersionUpdateUIRoot::RegisterTemplate();
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
