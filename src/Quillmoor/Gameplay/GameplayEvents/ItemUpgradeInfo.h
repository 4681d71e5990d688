/*
 * Carries the outcome of an upgrade from the sender to the handlers as one value with getters and
 * no setters. The constructor stores what it is given and compares nothing, so the three flags
 * depend on the caller having worked them out. A copy duplicates the strings but shares the item
 * definition.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::Gameplay {

namespace Data {
// A forward declaration is enough to hold and pass the shared_ptr; code that reads the definition
// must include its header.
class ItemData;
}

// What a generator upgrade changed: the payload of the item-upgrade event.
class ItemUpgradeInfo {
public:
    // The two item ids are neighbouring strings and the three flags neighbouring bools, so a
    // swapped pair still compiles: keep source before upgraded, and capacity, spawning, recharging
    // in that order.
    ItemUpgradeInfo(std::shared_ptr<const Data::ItemData> upgradedItemData, std::string sourceItemID,
                    std::string upgradedItemID, bool isMaxCapacityIncreased, bool isSpawningHigherLevelItems,
                    bool isRechargingFaster, int32_t resourceCost, std::string resourceID)
        : upgradedItemData_(std::move(upgradedItemData)),
          sourceItemID_(std::move(sourceItemID)),
          upgradedItemID_(std::move(upgradedItemID)),
          isMaxCapacityIncreased_(isMaxCapacityIncreased),
          isSpawningHigherLevelItems_(isSpawningHigherLevelItems),
          isRechargingFaster_(isRechargingFaster),
          resourceCost_(resourceCost),
          resourceID_(std::move(resourceID)) {}

    // The definition after the upgrade.
    [[nodiscard]] const std::shared_ptr<const Data::ItemData>& UpgradedItemData() const {
        return upgradedItemData_;
    }
    [[nodiscard]] const std::string& SourceItemID() const { return sourceItemID_; }
    [[nodiscard]] const std::string& UpgradedItemID() const { return upgradedItemID_; }
    // The generator holds more items than before.
    [[nodiscard]] bool IsMaxCapacityIncreased() const { return isMaxCapacityIncreased_; }
    // It now spawns more distinct items than before.
    [[nodiscard]] bool IsSpawningHigherLevelItems() const { return isSpawningHigherLevelItems_; }
    // Its recharge time became shorter.
    [[nodiscard]] bool IsRechargingFaster() const { return isRechargingFaster_; }
    [[nodiscard]] int32_t ResourceCost() const { return resourceCost_; }
    [[nodiscard]] const std::string& ResourceID() const { return resourceID_; }

private:
    // Shared ownership keeps the definition alive while a copy of this payload waits in a handler.
    std::shared_ptr<const Data::ItemData> upgradedItemData_;
    std::string sourceItemID_;
    std::string upgradedItemID_;
    bool isMaxCapacityIncreased_;
    bool isSpawningHigherLevelItems_;
    bool isRechargingFaster_;
    int32_t resourceCost_;
    std::string resourceID_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay
