#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Tarnwick::Quillmoor::Board {
class IItemManager;
class Item;
}  // namespace Tarnwick::Quillmoor::Board
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Items {
class IItemDiscoveryController;
class IItemsController;
class ItemSpriteCatalog;
}  // namespace Tarnwick::Quillmoor::Items

namespace Tarnwick::Quillmoor::UI {

// The item pictures every item view uses: one, or one per extra icon laid out in a pattern, and the
// invisible chain button over them. A board cell's item shows black while the cell is locked, a random box
// while boxed, the web tint while webbed.
class ItemIconSpawner {
public:
    struct Services {
        // Drawing an item marks it discovered.
        std::shared_ptr<Items::IItemDiscoveryController> itemDiscoveryController;
        // Opens the chain screen of a tapped chain button.
        std::shared_ptr<Items::IItemsController> itemsController;
        // Empty: the game context's catalogue.
        std::shared_ptr<Items::ItemSpriteCatalog> itemSpriteCatalog;
        // The web overlay of a webbed cell.
        std::shared_ptr<Board::IItemManager> itemManager;
        Platform::Async::CancellationToken ct;
    };

    ItemIconSpawner() = default;
    explicit ItemIconSpawner(Services services);

    // Replaces the pictures under `target`. The item counts as discovered unless `dontDiscover`, the cell is
    // locked or the item boxed; a discovered collectable on a cell gets a copy of `shineTemplate` when given.
    void SpawnItemIcons(Platform::Engine::Transform& target, const Gameplay::Data::ItemData& itemData,
                        Board::Item* item, bool dontDiscover,
                        const Platform::Engine::GameObject* shineTemplate) const;
    // An invisible button over the icons under `target`: a tap opens the item's chain screen.
    Platform::Engine::GameObject& CreateChainButton(
        Platform::Engine::Transform& target,
        std::shared_ptr<const Gameplay::Data::ItemData> targetData) const;

private:
    Services services_;
};

}  // namespace Tarnwick::Quillmoor::UI
