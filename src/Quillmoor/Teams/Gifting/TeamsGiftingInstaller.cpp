#include "Quillmoor/Teams/Gifting/TeamsGiftingInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingAnalyticsController.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingConfig.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingScriptCommands.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingService.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

void TeamsGiftingInstaller::InstallBindings(Platform::Di::Container& container) {
    // 1. The gifting controller: with the controller and its recommended items.
    // 2. The gifting popup flow, 3. the cooldown skip: with the gifting screens.
    // 4. The server calls.
    container.BindInterfacesTo<TeamsGiftingService>().AsSingle();
    // 5. The feed source: with the gifting screens. 6. The gifting item table: with the recommended items.
    // 7. The analytics.
    container.BindInterfacesTo<TeamsGiftingAnalyticsController>().AsSingle();
    // 8. The configuration: none without its table.
    Config::ContainerBindingExtensions::BindConfig<ITeamsGiftingConfig, TeamsGiftingConfig>(
        container, TeamsGiftingConfig::TableKey);
    // 9. The offer's renewal on each completed task: with the recommended items.
    // 10. The debug tools bind nothing; the automation commands stand in their place.
    container.BindInterfacesTo<TeamsGiftingScriptCommands>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
