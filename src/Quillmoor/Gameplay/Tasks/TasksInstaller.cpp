/*
 * Tells the container how to build the task services and which task signals exist. The services
 * are bound as single instances, and the last two are also marked non-lazy.
 */
#include "Quillmoor/Gameplay/Tasks/TasksInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Gameplay/Tasks/AcceptChainCommand.h"
#include "Quillmoor/Gameplay/Tasks/ActiveTaskRemovedSignal.h"
#include "Quillmoor/Gameplay/Tasks/EnsureEligibleTaskUnlocks.h"
#include "Quillmoor/Gameplay/Tasks/TaskCompletedSignal.h"
#include "Quillmoor/Gameplay/Tasks/TaskController.h"
#include "Quillmoor/Gameplay/Tasks/TaskScriptCommands.h"
#include "Quillmoor/Gameplay/Tasks/TasksAnalyticsController.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

void TasksInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<TasksAnalyticsController>().AsSingle();
    container.BindInterfacesTo<TaskController>().AsSingle();
    container.Bind<EnsureEligibleTaskUnlocks>().AsSingle();
    container.DeclareSignal<ActiveTaskRemovedSignal>();
    container.DeclareSignal<TaskCompletedSignal>();

    // TaskScriptCommands does its setup in Initialize and offers no service interface that another
    // class would request, so it cannot rely on being asked for.
    container.BindInterfacesTo<AcceptChainCommand>().AsSingle().NonLazy();
    container.BindInterfacesTo<TaskScriptCommands>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
