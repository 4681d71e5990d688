/*
 * Binds the game context's restart cheat and the energy, gems and gold slider cheats through their
 * interfaces, each as one shared instance for the container that is passed in.
 */
#include "Quillmoor/Cheats/CheatInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Cheats/GameContextRestartCheat.h"
#include "Quillmoor/Cheats/ResourceSliderCheats.h"

namespace Tarnwick::Quillmoor::Cheats {

void InstallGameplayCheats(Platform::Di::Container& container) {
    container.BindInterfacesTo<GameContextRestartCheat>().AsSingle();
    container.BindInterfacesTo<ResourceSliderCheats::Energy>().AsSingle();
    container.BindInterfacesTo<ResourceSliderCheats::Gems>().AsSingle();
    container.BindInterfacesTo<ResourceSliderCheats::Gold>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Cheats
