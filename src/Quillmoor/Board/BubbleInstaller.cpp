/*
 * Binds the bubble settings and the bubble controller into the container it is given. The settings
 * go through the shared config binding, under the table key that BubbleConfig itself declares; the
 * controller is one shared instance, reached through its interfaces.
 */
#include "Quillmoor/Board/BubbleInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Board/BubbleConfig.h"
#include "Quillmoor/Board/BubbleController.h"
#include "Quillmoor/Board/IBoardController.h"
#include "Quillmoor/Board/IBubbleConfig.h"
#include "Quillmoor/Board/IGameBoardSettings.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"

namespace Tarnwick::Quillmoor::Board {

void BubbleInstaller::InstallBindings(Platform::Di::Container& container) {
    Config::ContainerBindingExtensions::BindConfig<IBubbleConfig, BubbleConfig>(container,
                                                                                BubbleConfig::TableKey);
    container.BindInterfacesTo<BubbleController>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Board
