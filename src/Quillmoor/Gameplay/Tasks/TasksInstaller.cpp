#include "Quillmoor/Gameplay/Tasks/TasksInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Gameplay/Tasks/AcceptChainCommand.h"
#include "Quillmoor/Gameplay/Tasks/EnsureEligibleTaskUnlocks.h"
#include "Quillmoor/Gameplay/Tasks/TaskController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

void TasksInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<TaskController>().AsSingle();
    container.Bind<EnsureEligibleTaskUnlocks>().AsSingle();
    container.BindInterfacesTo<AcceptChainCommand>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
