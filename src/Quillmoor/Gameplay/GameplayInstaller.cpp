#include "Quillmoor/Gameplay/GameplayInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Gameplay/GameplayEvents/GameplayEventsController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"

namespace Tarnwick::Quillmoor::Gameplay {

void GameplayInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<GameplayEventsController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Gameplay
