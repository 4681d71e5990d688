/*
 * Binds the services behind the task cards and the completion flow, each as a single shared
 * instance reached through its interfaces. The card template is registered first, before the
 * container can create anything that might ask for it.
 */
#include "Quillmoor/Gameplay/Tasks/UI/TasksViewInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskCompletionFlowController.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardPresenterFactory.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardTemplate.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardTemplateProvider.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/VisualProgression/TaskPopupShowCommand.h"
#include "Quillmoor/VisualProgression/TaskScreenDumpCommand.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

void TasksViewInstaller::InstallBindings(Platform::Di::Container& container) {
    TaskCardTemplate::Register();
    container.BindInterfacesTo<TaskCardPresenterFactory>().AsSingle();
    container.BindInterfacesTo<TaskCardTemplateProvider>().AsSingle();
    container.BindInterfacesTo<TaskCompletionFlowController>().AsSingle();
    // The two commands are created with the container even though nothing here asks for them; a
    // lazy binding would leave them uncreated until something did.
    container.BindInterfacesTo<VisualProgression::TaskScreenDumpCommand>().AsSingle().NonLazy();
    container.BindInterfacesTo<VisualProgression::TaskPopupShowCommand>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
