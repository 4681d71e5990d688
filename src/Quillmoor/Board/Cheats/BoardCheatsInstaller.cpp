/*
 * Binds the board's spawn control and its view's template provider as single instances. The view's
 * template is registered first, so its path is already known when something resolved from the
 * container asks for it.
 */
#include "Quillmoor/Board/Cheats/BoardCheatsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Board/Cheats/SpawnItemDebugControl.h"
#include "Quillmoor/Board/Cheats/SpawnItemDebugControlView.h"
#include "Quillmoor/Board/Cheats/SpawnItemDebugControlViewTemplateProvider.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Board {

void InstallBoardCheats(Platform::Di::Container& container) {
    SpawnItemDebugControlView::RegisterTemplate();
    container.BindInterfacesTo<SpawnItemDebugControlViewTemplateProvider>().AsSingle();
    container.BindInterfacesTo<SpawnItemDebugControl>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Board
