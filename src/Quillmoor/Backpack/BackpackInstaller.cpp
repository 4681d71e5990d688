#include "Quillmoor/Backpack/BackpackInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Backpack/BackpackTutorialController.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialAnalyticsController.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialUtility.h"

namespace Tarnwick::Quillmoor::Backpack {

void BackpackInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<BackpackTutorialController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Backpack
