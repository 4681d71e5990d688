#include "Quillmoor/PlayerLevel/PlayerLevelInstaller.h"

#include <memory>

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Analytics/IPlayerAnalyticsController.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/PlayerLevel/PlayerLevelConfig.h"
#include "Quillmoor/PlayerLevel/PlayerLevelController.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

void PlayerLevelInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<IPlayerLevelController, IPlayerLevelAggregate, PlayerLevelController>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            Platform::Di::Container& c = *request.container;
            return std::make_shared<PlayerLevelController>(
                *c.Resolve<PlayerLevelTable>(), c.Resolve<GameSave::IGameSaveController>(),
                c.Resolve<Analytics::IPlayerAnalyticsController>(), c.Resolve<Platform::Di::SignalBus>());
        })
        .AsSingle();
    Config::ContainerBindingExtensions::BindEnumerableConfig<IPlayerLevelConfig, PlayerLevelConfig>(container,
                                                                                                    TableKey);
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel
