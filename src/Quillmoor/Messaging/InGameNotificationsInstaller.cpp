/*
 * Declares two signal types on the container it is given, one for daily task updates and one for
 * event task updates. It binds no receivers, so a listener has to be bound to them elsewhere.
 */
#include "Quillmoor/Messaging/InGameNotificationsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Gameplay/Signals/DailyTaskNotificationUpdateSignal.h"
#include "Quillmoor/Gameplay/Signals/EventTaskNotificationUpdateSignal.h"

namespace Tarnwick::Quillmoor::Messaging {

void InGameNotificationsInstaller::InstallBindings(Platform::Di::Container& container) {
    InstallSignals(container);
}

void InGameNotificationsInstaller::InstallSignals(Platform::Di::Container& container) {
    container.DeclareSignal<Gameplay::Signals::DailyTaskNotificationUpdateSignal>();
    container.DeclareSignal<Gameplay::Signals::EventTaskNotificationUpdateSignal>();
}

}  // namespace Tarnwick::Quillmoor::Messaging
