/*
 * Binds one shared DailyTaskViewProxy both as itself and by its interfaces, so either request
 * reaches the same registered card.
 */
#include "Quillmoor/DailyTasks/DailyTaskViewInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/DailyTasks/DailyTaskViewProxy.h"

namespace Tarnwick::Quillmoor::DailyTasks {

void DailyTaskViewInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesAndSelfTo<DailyTaskViewProxy>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::DailyTasks
