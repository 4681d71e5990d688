/*
 * Wires the board's services into the container from two configuration tables. The tables are read
 * at once, during installation, and the resulting lists are captured by the factory methods; the
 * services those methods need are resolved from the container only when a method runs. The area
 * rows feed the board controller, the switching controller and the separate IAreaDataConfig
 * bindings, while the setup rows feed only the first-run setup.
 */
#include "Quillmoor/Board/BoardInstaller.h"

#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Board/AreaDataConfig.h"
#include "Quillmoor/Board/BoardAnalyticsController.h"
#include "Quillmoor/Board/BoardController.h"
#include "Quillmoor/Board/BoardItemsSetupConfig.h"
#include "Quillmoor/Board/BoardItemsSetupController.h"
#include "Quillmoor/Board/BoardSwitchingController.h"
#include "Quillmoor/Board/Cheats/BoardCheatsInstaller.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigFactory.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"

namespace Tarnwick::Quillmoor::Board {

void BoardInstaller::InstallBindings(Platform::Di::Container& container) {
    // Resolved immediately, so the ConfigFactory must be bound before this installer runs.
    const auto factory = container.Resolve<OnlinePlay::ConfigFactory>();
    const auto areaRows = factory->TryCreateConfigList<AreaDataConfig>("AreaData");
    IBoardController::AreaList areas;
    for (const auto& rows : areaRows) {
        for (const auto& row : rows) {
            areas.push_back(std::make_shared<AreaDataConfig>(row));
        }
    }
    // Copied before the next binding moves the list into its lambda; taken afterwards, the
    // switching controller would be given a moved-from list.
    const Tarnwick::Common::Option<BoardSwitchingController::AreaList> switchingAreas = areas;
    container.Bind<IBoardController, BoardController>()
        .FromMethod([areas = std::move(areas)](const Platform::Di::InjectContext& request) {
            // The save controller is dereferenced by BoardController without a null check, hence
            // Resolve here rather than the TryResolve used below for dependencies that may be
            // absent.
            return std::make_shared<BoardController>(
                request.container->Resolve<GameSave::IGameSaveController>(), areas);
        })
        .AsSingle();

    // The first-run arrangement; none when the configuration has no such table.
    Tarnwick::Common::Option<BoardItemsSetupController::ConfigList> setupConfigs;
    // A table that exists but has no rows still stores an empty list, which SetupInitialBoard
    // accepts; only a missing table leaves the option empty and makes it throw.
    for (const auto& rows : factory->TryCreateConfigList<BoardItemsSetupConfig>("BoardItemsSetupConfig")) {
        BoardItemsSetupController::ConfigList list;
        for (const auto& row : rows) {
            list.push_back(std::make_shared<BoardItemsSetupConfig>(row));
        }
        setupConfigs = std::move(list);
    }
    container.Bind<IBoardItemsSetupController>()
        .FromMethod([setupConfigs = std::move(setupConfigs)](const Platform::Di::InjectContext& request) {
            return std::make_shared<BoardItemsSetupController>(
                request.container->Resolve<GameSave::IGameSaveController>(),
                request.container->TryResolve<Items::IItemSettingsAggregate>(), setupConfigs);
        })
        .AsSingle();
    container.Bind<IBoardSwitchingController, Platform::Di::IInitializable, Platform::IDisposable>()
        .FromMethod([areas = switchingAreas](const Platform::Di::InjectContext& request) {
            return std::make_shared<BoardSwitchingController>(
                request.container->TryResolve<Items::IItemSettingsAggregate>(), areas,
                request.container->TryResolve<PlayerLevel::IPlayerLevelAggregate>(),
                request.container->Resolve<GameSave::IGameSaveController>(),
                request.container->TryResolve<Platform::Di::SignalBus>());
        })
        .AsSingle()
        .NonLazy();
    // No factory method is needed: the class names its interfaces and constructor dependencies in
    // its Interfaces and Inject aliases. Its last dependency is the set of IAreaDataConfig
    // bindings made just below.
    container.BindInterfacesTo<BoardAnalyticsController>().AsSingle();
    // Each area row on its own, in table order, for the scene's area side.
    for (const auto& rows : areaRows) {
        for (const auto& row : rows) {
            // These are new objects, not the ones in the controllers' lists, so the same area must
            // be matched by its values and not by pointer.
            container.Bind<IAreaDataConfig>().FromInstance(std::make_shared<AreaDataConfig>(row));
        }
    }
    container.Install<BoardCheatsInstaller>();
}

}  // namespace Tarnwick::Quillmoor::Board
