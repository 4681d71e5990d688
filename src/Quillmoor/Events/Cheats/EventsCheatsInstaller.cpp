/*
 * Binds the events debug control and its view's template provider as single instances, and
 * registers the view's template in between.
 */
#include "Quillmoor/Events/Cheats/EventsCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Events/Cheats/EventsDebugControl.h"
#include "Quillmoor/Events/Cheats/EventsDebugControlView.h"
#include "Quillmoor/Events/Cheats/EventsDebugControlViewTemplateProvider.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Events {

void InstallEventsCheats(Platform::Di::Container& container) {
    container.BindInterfacesTo<EventsDebugControl>().AsSingle();
    // Registered directly during installation, so the template is in place before the provider
    // bound next can be resolved.
    EventsDebugControlView::RegisterTemplate();
    container.BindInterfacesTo<EventsDebugControlViewTemplateProvider>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Events
