#include "Quillmoor/Items/ItemsInstaller.h"

#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Quillmoor/Board/ConfigTableReader.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/ItemsConfig.h"
#include "Quillmoor/Items/DefaultItemMergeOutputStrategy.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Items/ItemsController.h"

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
        .FromMethod([](const Platform::Di::InjectContext& request) {
            return std::make_shared<ItemsController>(request.container->Resolve<IItemMergeOutputStrategy>());
        })
        .AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Items
