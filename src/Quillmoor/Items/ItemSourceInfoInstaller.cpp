/*
 * Sets up the item source lookup in the container in three steps: the base controller, the
 * decorators that one consumer sees around it, and the two grouping tables that one of those
 * decorators takes as optional dependencies.
 */
#include "Quillmoor/Items/ItemSourceInfoInstaller.h"

#include "Platform/Di/IInitializable.h"
#include "Quillmoor/Events/IEventsConfig.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Data/IItemsConfig.h"
#include "Quillmoor/Items/ItemSourceInfo/EventItemsExcludingControllerFilter.h"
#include "Quillmoor/Items/ItemSourceInfo/MutuallyExclusiveGroupingControllerFilter.h"
#include "Quillmoor/Items/ItemSourceInfoController.h"
#include "Quillmoor/Items/ItemSourceInfoControllerFilterToOnlyOnePerChain.h"
#include "Quillmoor/Items/ItemsController.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigFactory.h"

namespace Tarnwick::Quillmoor::Items {

namespace Grouping = ItemSourceInfo::MutuallyExclusiveGrouping;
using Contract = IItemSourceInfoController;

void ItemSourceInfoInstaller::InstallBindings(Platform::Di::Container& container) {
    // The contract, the initialisation interface and the class itself are bound together as one
    // single instance, so the lookup that Initialize fills is the one that queries read.
    container.Bind<Contract, Platform::Di::IInitializable, ItemSourceInfoController>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            return std::make_shared<ItemSourceInfoController>(
                request.container->Resolve<Gameplay::Data::IItemsConfig>());
        })
        .AsSingle();

    // The order matters: grouping may replace members with a representative of another Type, and
    // the choice per chain has to work on that result. Nothing is declared until Bind runs, and
    // without WhenInjectedInto the condition would be false for every consumer.
    DecoratorChain<Contract>(container)
        .Add<ItemSourceInfoControllerFilterToOnlyOnePerChain>()
        .Add<Grouping::ControllerFilter>()
        .Add<ItemSourceInfo::EventItemsExcluding::ControllerFilter>()
        .WhenInjectedInto<ItemsController>()
        .Bind();

    // Each group table is bound only when the configuration has it.
    auto& factory = *container.Resolve<OnlinePlay::ConfigFactory>();
    // The loop runs its body only when there is a table. Otherwise GroupsConfig stays unbound, and
    // the grouping filter passes sources through ungrouped.
    for (const auto& rows :
         factory.TryCreateConfigList<Grouping::GroupConfig>("ItemSourcesInfoMutuallyExclusiveGroupsConfig")) {
        container.Bind<Grouping::GroupsConfig>().FromInstance(
            std::make_shared<Grouping::GroupsConfig>(Grouping::GroupsConfig{rows}));
    }
    for (const auto& rows : factory.TryCreateConfigList<Grouping::EntryConfig>(
             "ItemSourcesInfoMutuallyExclusiveGroupsEntriesConfig")) {
        container.Bind<Grouping::EntriesConfig>().FromInstance(
            std::make_shared<Grouping::EntriesConfig>(Grouping::EntriesConfig{rows}));
    }
}

}  // namespace Tarnwick::Quillmoor::Items
