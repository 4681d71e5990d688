/*
 * Binds the live events' parts into the container it is given. The controller, the service and the
 * badge controller are single instances reached through their interfaces, so whoever asks for the
 * service shares the one schedule it builds and caches. The three event signals are declared next
 * to them, and the cheats installer adds its own bindings last.
 */
#include "Quillmoor/Events/EventsInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Events/Cheats/EventsCheatsInstaller.h"
#include "Quillmoor/Events/EventBadgeController.h"
#include "Quillmoor/Events/EventCompleted.h"
#include "Quillmoor/Events/EventContinued.h"
#include "Quillmoor/Events/EventStarted.h"
#include "Quillmoor/Events/EventsController.h"
#include "Quillmoor/Events/EventsDumpCommand.h"
#include "Quillmoor/Events/EventsService.h"
#include "Quillmoor/Events/IEventConfig.h"
#include "Quillmoor/Events/IEventViewController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Badges/IBadgeController.h"

namespace Tarnwick::Quillmoor::Events {

void EventsInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<EventsController>().AsSingle();
    container.BindInterfacesTo<EventsService>().AsSingle();
    container.BindInterfacesTo<EventBadgeController>().AsSingle();
    container.DeclareSignal<EventStarted>();
    container.DeclareSignal<EventContinued>();
    container.DeclareSignal<EventCompleted>();
    // NonLazy because the command is useful only once its Initialize has registered the dump
    // handler; it should not have to wait until something asks for it.
    container.BindInterfacesTo<EventsDumpCommand>().AsSingle().NonLazy();
    container.Install<EventsCheatsInstaller>();
}

}  // namespace Tarnwick::Quillmoor::Events
