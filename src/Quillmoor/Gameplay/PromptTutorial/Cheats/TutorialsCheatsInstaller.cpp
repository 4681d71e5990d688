/*
 * Wires the tutorial selection into the container: the view's template, the control that holds the
 * choice, and the selector that acts on it.
 */
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/TutorialsCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/CheatTutorialSelector.h"
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/TutorialsDebugControl.h"
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/TutorialsDebugControlView.h"
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/ViewTemplateProvider.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

void InstallTutorialsCheats(Platform::Di::Container& container) {
    TutorialsDebugControlView::RegisterTemplate();
    container.BindInterfacesTo<ViewTemplateProvider>().AsSingle();
    // The choice is held in memory by the control, so the view and the selector must share this
    // single instance to agree on it.
    container.BindInterfacesTo<TutorialsDebugControl>().AsSingle();
    container.Decorate<Platform::Di::IFactory<ITutorialImplementation>>().With<CheatTutorialSelector>();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
