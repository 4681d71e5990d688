#include "Quillmoor/Items/ItemSourceInfoInstaller.h"

#include "Platform/Di/IInitializable.h"
#include "Quillmoor/Board/ConfigTableReader.h"
#include "Quillmoor/Events/EventsConfig.h"
#include "Quillmoor/Events/NoEventsController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Data/IItemsConfig.h"
#include "Quillmoor/Items/ItemSourceInfo/EventItemsExcludingControllerFilter.h"
#include "Quillmoor/Items/ItemSourceInfo/MutuallyExclusiveGroupingControllerFilter.h"
#include "Quillmoor/Items/ItemSourceInfoController.h"
#include "Quillmoor/Items/ItemSourceInfoControllerFilterToOnlyOnePerChain.h"
#include "Quillmoor/Items/ItemsController.h"

namespace Tarnwick::Quillmoor::Items {

namespace Grouping = ItemSourceInfo::MutuallyExclusiveGrouping;
using Contract = IItemSourceInfoController;

ItemSourceInfoInstaller::ItemSourceInfoInstaller(std::shared_ptr<const std::string> configurationDocument)
    : configurationDocument_(std::move(configurationDocument)) {}

void ItemSourceInfoInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<Contract, Platform::Di::IInitializable, ItemSourceInfoController>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            return std::make_shared<ItemSourceInfoController>(
                request.container->Resolve<Gameplay::Data::IItemsConfig>());
        })
        .AsSingle();

    DecoratorChain<Contract>(container)
        .Add([](Platform::Di::Container& c, std::shared_ptr<Contract> wrapped) -> std::shared_ptr<Contract> {
            return std::make_shared<ItemSourceInfoControllerFilterToOnlyOnePerChain>(
                c.Resolve<GameSave::IGameSaveController>(), c.Resolve<Gameplay::Data::IItemsConfig>(),
                std::move(wrapped));
        })
        .Add([](Platform::Di::Container& c, std::shared_ptr<Contract> wrapped) -> std::shared_ptr<Contract> {
            const auto entries = c.TryResolve<Grouping::EntriesConfig>();
            const auto groups = c.TryResolve<Grouping::GroupsConfig>();
            return std::make_shared<Grouping::ControllerFilter>(
                entries ? std::optional(*entries) : std::nullopt,
                groups ? std::optional(*groups) : std::nullopt, c.Resolve<Gameplay::Data::IItemsConfig>(),
                std::move(wrapped));
        })
        .Add([](Platform::Di::Container& c, std::shared_ptr<Contract> wrapped) -> std::shared_ptr<Contract> {
            // Until live events are bound there are none configured and none running.
            auto events = c.TryResolve<Events::IEventsConfig>();
            if (!events) {
                events = std::make_shared<Events::EventsConfig>(
                    std::vector<std::shared_ptr<const Events::IEventConfig>>{});
            }
            auto running = c.TryResolve<Events::IEventsController>();
            if (!running) {
                running = std::make_shared<Events::NoEventsController>();
            }
            return std::make_shared<ItemSourceInfo::EventItemsExcluding::ControllerFilter>(
                std::move(events), std::move(running), c.Resolve<Gameplay::Data::IItemsConfig>(),
                std::move(wrapped));
        })
        .WhenInjectedInto<ItemsController>()
        .Bind();

    // Each group table is bound only when the configuration has it.
    if (configurationDocument_) {
        if (auto rows = Board::ConfigTableReader::TryReadList<Grouping::GroupConfig>(
                *configurationDocument_, "ItemSourcesInfoMutuallyExclusiveGroupsConfig");
            rows.HasValue()) {
            container.Bind<Grouping::GroupsConfig>().FromInstance(
                std::make_shared<Grouping::GroupsConfig>(Grouping::GroupsConfig{rows.GetOrElse({})}));
        }
        if (auto rows = Board::ConfigTableReader::TryReadList<Grouping::EntryConfig>(
                *configurationDocument_, "ItemSourcesInfoMutuallyExclusiveGroupsEntriesConfig");
            rows.HasValue()) {
            container.Bind<Grouping::EntriesConfig>().FromInstance(
                std::make_shared<Grouping::EntriesConfig>(Grouping::EntriesConfig{rows.GetOrElse({})}));
        }
    }
}

}  // namespace Tarnwick::Quillmoor::Items
