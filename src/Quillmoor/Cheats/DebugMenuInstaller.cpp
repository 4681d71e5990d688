#include "Quillmoor/Cheats/DebugMenuInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Cheats/DebugSystem/DebugUtilityViewInstaller.h"
#include "Quillmoor/Cheats/DebugUI/ShowDebugTextCommand.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Cheats {

void InstallDebugMenu(Platform::Di::Container& container) {
    container.Install<DebugSystem::DebugUtilityViewInstaller>();
    // Automation: the debug text screen, as a cheat shows it.
    container.BindInterfacesTo<DebugUI::ShowDebugTextCommand>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::Cheats
