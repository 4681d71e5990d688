#include "Quillmoor/UserWise/UserWiseInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Services/LiveOps/LocalLiveOpsSdk.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/UserWise/UserWiseController.h"
#include "Quillmoor/UserWise/UserWiseScriptCommands.h"

namespace Tarnwick::Quillmoor::UserWise {

void UserWiseInstaller::InstallBindings(Platform::Di::Container& container) {
    // The local stand-in on every platform this program builds for; the application context lives as long
    // as the process, so this is the process's one SDK.
    container.Bind<Platform::Services::LiveOps::ILiveOpsSdk, Platform::Services::LiveOps::LocalLiveOpsSdk>()
        .To<Platform::Services::LiveOps::LocalLiveOpsSdk>()
        .AsSingle();
    container.BindInterfacesTo<UserWiseController>().AsSingle();
    container.BindInterfacesTo<UserWiseScriptCommands>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::UserWise
