/*
 * Binds the flow controller and the picture lookup as single instances, installs the cheat
 * controls, then registers the screen's template and the pictures, so that lookups by resource
 * path made after installation can find them.
 */
#include "Quillmoor/VisualProgression/VisualProgressionInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITasksAnalyticsController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/VisualProgression/Cheats/VisualProgressionCheatsInstaller.h"
#include "Quillmoor/VisualProgression/UI/VisualProgressionUITemplate.h"
#include "Quillmoor/VisualProgression/VisualProgressionFlowControllerController.h"
#include "Quillmoor/VisualProgression/VisualProgressionPresenterProvider.h"
#include "Quillmoor/VisualProgression/VisualProgressionPresenterTemplates.h"

namespace Tarnwick::Quillmoor::VisualProgression {

void VisualProgressionInstaller::InstallBindings(Platform::Di::Container& container) {
    // The concrete class is bound beside its interface because the overload that takes a ready
    // payload does not override an interface method; both names lead to the one instance.
    container.Bind<IVisualProgressionFlowController, VisualProgressionFlowControllerController>()
        .To<VisualProgressionFlowControllerController>()
        .AsSingle();
    container.Bind<IVisualProgressionPresenterProvider>().To<VisualProgressionPresenterProvider>().AsSingle();
    container.Install<Cheats::VisualProgressionCheatsInstaller>();
    UI::VisualProgressionUITemplate::Register();
    VisualProgressionPresenterTemplates::Register();
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
