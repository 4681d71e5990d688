#include "Quillmoor/Haptics/HapticsInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Services/Haptics/HapticsLibrary.h"
#include "Quillmoor/Haptics/HapticsAutomationCommands.h"
#include "Quillmoor/Haptics/HapticsCheatsInstaller.h"
#include "Quillmoor/Haptics/HapticsController.h"
#include "Quillmoor/PlayerLoop/IFocusChangedEngineEventMediator.h"

namespace Tarnwick::Quillmoor::Haptics {

void HapticsInstaller::InstallBindings(Platform::Di::Container& container) {
    // The device's one library outlives the game context: a restart finds it as the last one left it.
    container.Bind<Platform::Services::Haptics::IHapticsLibrary>().FromInstance(
        Platform::Services::Haptics::HapticsLibrary::Shared());
    container.BindInterfacesTo<HapticsController>().AsSingle();
    container.BindInterfacesTo<HapticsAutomationCommands>().AsSingle().NonLazy();
    container.Install<HapticsCheatsInstaller>();
}

}  // namespace Tarnwick::Quillmoor::Haptics
