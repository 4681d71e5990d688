#include "Quillmoor/Items/ItemsInstaller.h"

#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/InjectContext.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Board/ConfigTableReader.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/ItemsConfig.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Items/CatalogueDumpCommand.h"
#include "Quillmoor/Items/DefaultItemMergeOutputStrategy.h"
#include "Quillmoor/Items/IItemSourceInfoController.h"
#include "Quillmoor/Items/ItemCreatorNextLevelInfoController.h"
#include "Quillmoor/Items/ItemDiscoveryController.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Items/ItemSourceInfoInstaller.h"
#include "Quillmoor/Items/ItemsAnalyticsController.h"
#include "Quillmoor/Items/ItemsController.h"
#include "Quillmoor/Shop/ShopAggregate.h"

namespace Tarnwick::Quillmoor::Items {

ItemsInstaller::ItemsInstaller(std::shared_ptr<const std::string> configurationDocument)
    : configurationDocument_(std::move(configurationDocument)) {}

std::vector<std::shared_ptr<Gameplay::Data::ItemData>> ItemsInstaller::ReadItemData(
    const std::string& document) {
    std::vector<std::shared_ptr<Gameplay::Data::ItemData>> items;
    auto rows = Board::ConfigTableReader::TryReadList<Gameplay::Data::ItemData>(document, "ItemData")
                    .GetOrElse(std::vector<Gameplay::Data::ItemData>{});
    for (auto& row : rows) {
        row.SetName(row.GetId());
        items.push_back(std::make_shared<Gameplay::Data::ItemData>(std::move(row)));
    }
    return items;
}

void ItemsInstaller::InstallBindings(Platform::Di::Container& container) {
    auto items = configurationDocument_ ? ReadItemData(*configurationDocument_)
                                        : std::vector<std::shared_ptr<Gameplay::Data::ItemData>>{};
    container.Bind<Gameplay::Data::IItemsConfig>().FromInstance(
        std::make_shared<Gameplay::Data::ItemsConfig>(items));
    auto settings = std::make_shared<ItemSettingsAggregate>(std::move(items));
    container.Bind<IItemSettingsAggregate, IItemChainSettingsAggregate, ItemSettingsAggregate>().FromInstance(
        settings);
    container.Bind<IItemMergeOutputStrategy>().FromInstance(
        std::make_shared<DefaultItemMergeOutputStrategy>(settings));
    container.Bind<IItemsController, IItemMergeOutputController, ItemsController>()
        .To<ItemsController>()
        .AsSingle();
    // The task and shop services come later; until they are bound, discovery asks none of them.
    container
        .Bind<IItemDiscoveryController, Gameplay::IItemBecomesActiveEventHandler,
              Platform::Di::IInitializable, ItemDiscoveryController>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            auto& c = *request.container;
            return std::make_shared<ItemDiscoveryController>(
                c.TryResolve<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate>(),
                c.TryResolve<Gameplay::Tasks::ITaskManager>(),
                c.TryResolve<Gameplay::Tasks::TimeTaskAggregate>(),
                c.TryResolve<Gameplay::Tasks::TaskSettingsAggregate>(), c.TryResolve<Shop::ShopAggregate>(),
                c.Resolve<GameSave::IGameSaveController>(),
                c.TryResolve<ItemDiscoveryController::Receiver>());
        })
        .AsSingle();
    container.Bind<IItemsAnalyticsController, ItemsAnalyticsController>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            return std::make_shared<ItemsAnalyticsController>(
                request.container->Resolve<Analytics::IAnalyticsController>());
        })
        .AsSingle();
    container.Bind<ItemCreatorNextLevelInfoController>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            return std::make_shared<ItemCreatorNextLevelInfoController>(
                request.container->Resolve<IItemSettingsAggregate>());
        })
        .AsSingle();
    container.Install<ItemSourceInfoInstaller>(configurationDocument_);
    container.BindInterfacesAndSelfTo<CatalogueDumpCommand>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::Items
