/*
 * Reads the item table once and binds the services built on it. The item objects are created first
 * and shared by the lists, the catalogue and the settings index; the index in turn feeds the
 * default merge rule. The ConfigFactory must be bound before this installer runs, since it is
 * resolved at once, while the services bound through methods look up their dependencies when they
 * are created. The list is moved into the settings index last, so bindings that copy it have to
 * stand before that step.
 */
#include "Quillmoor/Items/ItemsInstaller.h"

#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/InjectContext.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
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
#include "Quillmoor/Items/ItemInfoCommand.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Items/ItemSourceInfoInstaller.h"
#include "Quillmoor/Items/ItemsAnalyticsController.h"
#include "Quillmoor/Items/ItemsController.h"
#include "Quillmoor/Items/UI/ItemInfoUITemplates.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigFactory.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Items {

namespace {

using ItemList = std::vector<std::shared_ptr<Gameplay::Data::ItemData>>;

// Rows name their items by id, as the catalogue looks them up; none without a table.
ItemList ReadItems(OnlinePlay::ConfigFactory& factory) {
    ItemList items;
    // A missing table becomes an empty list, so the installation goes on and the item views are
    // bound without items.
    auto rows = factory.TryCreateConfigList<Gameplay::Data::ItemData>("ItemData")
                    .GetOrElse(std::vector<Gameplay::Data::ItemData>{});
    for (auto& row : rows) {
        // Has to precede the move below, which hands the row's contents to the shared object.
        row.SetName(row.GetId());
        items.push_back(std::make_shared<Gameplay::Data::ItemData>(std::move(row)));
    }
    return items;
}

}  // namespace

// Order matters within the method: the plain item list is used up by the settings index, and that
// index is needed again for the merge rule further down.
void ItemsInstaller::InstallBindings(Platform::Di::Container& container) {
    // One set of item objects for every view of the table.
    auto items = ReadItems(*container.Resolve<OnlinePlay::ConfigFactory>());
    // The vector is copied but its shared pointers still lead to the same items, so a change made
    // to an item through this list shows in the other views too.
    container.Bind<ItemList>().FromInstance(std::make_shared<ItemList>(items));
    // The same pointers once more, converted to the read-only interface, for users that must not
    // alter items.
    container.Bind<std::vector<std::shared_ptr<const Gameplay::Data::IItemData>>>().FromInstance(
        std::make_shared<std::vector<std::shared_ptr<const Gameplay::Data::IItemData>>>(items.begin(),
                                                                                        items.end()));
    container.Bind<Gameplay::Data::IItemsConfig>().FromInstance(
        std::make_shared<Gameplay::Data::ItemsConfig>(items));
    // The last use of the local list, hence the move. A new binding that needs the items belongs
    // above this line, as the vector must not be relied on afterwards.
    auto settings = std::make_shared<ItemSettingsAggregate>(std::move(items));
    // One object stands behind the three types, so item and chain lookups work on the same index.
    // The local pointer is copied here and used again for the merge rule.
    container.Bind<IItemSettingsAggregate, IItemChainSettingsAggregate, ItemSettingsAggregate>().FromInstance(
        settings);
    // The lifecycle interfaces are bound along with the service ones, so the instance whose
    // Initialize registers the handlers is the same one that answers merge and popup calls. A
    // second instance would have its own list of overrides.
    container
        .Bind<IItemsController, IItemMergeOutputController, ItemsController, Platform::Di::IInitializable,
              Platform::IDisposable>()
        .To<ItemsController>()
        .AsSingle();
    // The task and shop services come later; until they are bound, discovery asks none of them.
    container
        .Bind<IItemDiscoveryController, Gameplay::IItemBecomesActiveEventHandler,
              Platform::Di::IInitializable, ItemDiscoveryController>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            // The container is taken from the request, so the method captures no reference to the
            // installer's argument. TryResolve marks what discovery can do without; the save
            // controller is fetched with Resolve because it is required.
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
    // The dispatcher is a required dependency, looked up when the sender is created and not during
    // installation, so it may be bound after this installer has run.
    container.Bind<IItemsAnalyticsController, ItemsAnalyticsController>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            return std::make_shared<ItemsAnalyticsController>(
                request.container->Resolve<Analytics::IAnalyticsController>());
        })
        .AsSingle();
    // The fallback handed to the controller: resolving the strategy gives the plain rule, without overrides.
    container.Bind<IItemMergeOutputStrategy>().FromInstance(
        std::make_shared<DefaultItemMergeOutputStrategy>(settings));
    // Resolves the settings through their interface, which leads to the index bound above, so next
    // level information and merge outputs rest on the same data.
    container.Bind<IItemCreatorNextLevelInfoController, ItemCreatorNextLevelInfoController>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            return std::make_shared<ItemCreatorNextLevelInfoController>(
                request.container->Resolve<IItemSettingsAggregate>());
        })
        .AsSingle();
    container.Install<ItemSourceInfoInstaller>();
    // NonLazy has the container create this command and the next one without a request; no binding
    // in this method depends on them.
    container.BindInterfacesAndSelfTo<CatalogueDumpCommand>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<ItemInfoCommand>().AsSingle().NonLazy();
    // Goes through a static call and not through the container, so it leaves no binding behind.
    UI::ItemInfoUITemplates::Register();
}

}  // namespace Tarnwick::Quillmoor::Items
