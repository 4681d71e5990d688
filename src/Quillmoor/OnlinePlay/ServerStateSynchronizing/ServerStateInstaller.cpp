/*
 * Binds the controller and the service that fetches for it, each as a single instance. Sharing one
 * controller matters because it holds both the last state and the event's listeners; a second one
 * would have its own.
 */
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/ServerStateInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/ServerStateController.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/ServerStateService.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

void ServerStateInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<ServerStateController>().AsSingle();
    container.BindInterfacesTo<ServerStateService>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
