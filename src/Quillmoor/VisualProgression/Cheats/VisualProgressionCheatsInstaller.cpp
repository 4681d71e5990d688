/*
 * Puts the replay's debug parts into a container: the view's template first, then one shared
 * template provider and one shared control, each bound under the interfaces it lists in its
 * Interfaces alias.
 */
#include "Quillmoor/VisualProgression/Cheats/VisualProgressionCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugUIPresenter.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/VisualProgression/Cheats/ViewTemplateProvider.h"
#include "Quillmoor/VisualProgression/Cheats/VisualProgressionDebugControl.h"
#include "Quillmoor/VisualProgression/Cheats/VisualProgressionDebugControlView.h"
#include "Quillmoor/VisualProgression/IVisualProgressionFlowController.h"
#include "Quillmoor/VisualProgression/IVisualProgressionPresenterProvider.h"

namespace Tarnwick::Quillmoor::VisualProgression::Cheats {

void InstallVisualProgressionCheats(Platform::Di::Container& container) {
    // Comes before the bindings because the provider loads the template by path, and that path has
    // to be known by then.
    VisualProgressionDebugControlView::RegisterTemplate();
    container.BindInterfacesTo<ViewTemplateProvider>().AsSingle();
    container.BindInterfacesTo<VisualProgressionDebugControl>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::VisualProgression::Cheats
