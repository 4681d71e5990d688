/*
 * Binds the gifts controller and its dump command in the container and registers the gifts
 * screen's template.
 */
#include "Quillmoor/Gifts/GiftsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gifts/GiftsController.h"
#include "Quillmoor/Gifts/GiftsDumpCommand.h"
#include "Quillmoor/Gifts/UI/GiftsRewardsUIRoot.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Gifts {

void GiftsInstaller::InstallBindings(Platform::Di::Container& container) {
    // Bound as itself as well, because the dump command takes a Lazy<GiftsController> and not an
    // interface.
    container.BindInterfacesAndSelfTo<GiftsController>().AsSingle();
    // NonLazy builds the command without waiting for another object to ask for it.
    container.BindInterfacesTo<GiftsDumpCommand>().AsSingle().NonLazy();
    UI::GiftsRewardsUIRoot::RegisterTemplate();
}

}  // namespace Tarnwick::Quillmoor::Gifts
