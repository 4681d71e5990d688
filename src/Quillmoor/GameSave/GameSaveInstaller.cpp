/*
 * Binds the save controller and the device storage to the interfaces they implement, so that other
 * code can depend on those interfaces alone.
 */
#include "Quillmoor/GameSave/GameSaveInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/GameSave/GameSaveController.h"
#include "Quillmoor/GameSave/Serialization/PlayerSaveDeviceStorageController.h"
#include "Quillmoor/OnlinePlay/IDefaultGameSaveConflictResolver.h"
#include "Quillmoor/OnlinePlay/IManualGameSaveConflictResolver.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/IApplicationQuitInvokedEngineEventMediator.h"
#include "Quillmoor/Root/IApplicationContextController.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::GameSave {

void GameSaveInstaller::InstallBindings(Platform::Di::Container& container) {
    // Both classes are bound through their interfaces and not under their own names. AsSingle
    // makes the interfaces of one class share one instance.
    container.BindInterfacesTo<GameSaveController>().AsSingle();
    container.BindInterfacesTo<Serialization::PlayerSaveDeviceStorageController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::GameSave
