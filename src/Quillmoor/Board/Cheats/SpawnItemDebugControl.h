/*
 * Declares the debug menu's control for spawning items. The container offers it under the two
 * types in Interfaces and builds it from the three in Inject.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Di/Lazy.h"
#include "Quillmoor/Board/Cheats/ISpawnItemDebugControl.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}

namespace Tarnwick::Quillmoor::Board {

class ItemManager;

class SpawnItemDebugControl final : public ISpawnItemDebugControl {
public:
    using ItemList = std::vector<std::shared_ptr<Gameplay::Data::ItemData>>;
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, ISpawnItemDebugControl>;
    using Inject =
        Platform::Di::Inject<ItemList, Items::IItemSettingsAggregate, Platform::Di::Lazy<ItemManager>>;

    // Takes its arguments in the order of the Inject list, so the two have to change together.
    SpawnItemDebugControl(std::shared_ptr<ItemList> items,
                          std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                          Platform::Di::Lazy<ItemManager> itemManager);

    [[nodiscard]] std::string Name() const override { return "Spawn Item"; }
    [[nodiscard]] std::vector<std::string> GetAllItems() const override;
    void SpawnItem(const std::string& itemId) override;

private:
    // May be null; GetAllItems then returns an empty list.
    std::shared_ptr<ItemList> items;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate;
    // Lazy, so the constructor can store it without touching the manager; SpawnItem is where it is
    // used.
    Platform::Di::Lazy<ItemManager> itemManager;
};

}  // namespace Tarnwick::Quillmoor::Board
