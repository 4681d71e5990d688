/*
 * Binds the five notification handlers (energy, chests, spawners, timed tasks and retention) to
 * their interfaces, one shared instance of each. The work of deciding what to notify about lies in
 * the handlers; this code just makes them available to the container.
 */
#include "Quillmoor/Messaging/GameNotificationsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Items/ChestAggregate.h"
#include "Quillmoor/Items/SpawnerAggregate.h"
#include "Quillmoor/Messaging/Handlers/ChestReadyForOpeningNotificationHandler.h"
#include "Quillmoor/Messaging/Handlers/EnergyFullNotificationHandler.h"
#include "Quillmoor/Messaging/Handlers/RetentionNotificationsHandler.h"
#include "Quillmoor/Messaging/Handlers/SpawnerReadyNotificationsHandler.h"
#include "Quillmoor/Messaging/Handlers/TimeTaskNotificationHandler.h"
#include "Quillmoor/PlayerResources/IEnergyController.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Messaging {

void GameNotificationsInstaller::InstallBindings(Platform::Di::Container& container) {
    // The order of these bindings is the order in which the handlers register, so moving a line
    // changes it.
    container.BindInterfacesTo<EnergyFullNotificationHandler>().AsSingle();
    container.BindInterfacesTo<ChestReadyForOpeningNotificationHandler>().AsSingle();
    container.BindInterfacesTo<SpawnerReadyNotificationsHandler>().AsSingle();
    container.BindInterfacesTo<TimeTaskNotificationHandler>().AsSingle();
    container.BindInterfacesTo<RetentionNotificationsHandler>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Messaging
