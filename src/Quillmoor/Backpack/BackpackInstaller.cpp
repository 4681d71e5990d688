/*
 * Connects the backpack to the game's dependency container. It registers the screen's template,
 * then binds the controller and the tutorial controller by their interfaces, one shared instance
 * of each.
 */
#include "Quillmoor/Backpack/BackpackInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Backpack/BackpackController.h"
#include "Quillmoor/Backpack/BackpackSettings.h"
#include "Quillmoor/Backpack/BackpackTutorialController.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Backpack/UI/BackpackUIRoot.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialAnalyticsController.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialUtility.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/IItemsAnalyticsController.h"
#include "Quillmoor/PlayerResources/INotEnoughCoinsController.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/VIP/IVIPController.h"

namespace Tarnwick::Quillmoor::Backpack {

void BackpackInstaller::InstallBindings(Platform::Di::Container& container) {
    // OpenBackpack shows this screen by its type, so the template is registered here, before a
    // controller that could open it is bound.
    BackpackUIRoot::RegisterTemplate();
    // A single instance matters: the granted slots and the open flag live in the controller's
    // memory, and a second one would not see them.
    container.BindInterfacesTo<BackpackController>().AsSingle();
    container.BindInterfacesTo<BackpackTutorialController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Backpack
