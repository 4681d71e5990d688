#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Quillmoor/Items/HighestDiscoveredLevels.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}

namespace Tarnwick::Quillmoor::Items {

// Which levels of each item chain the player has seen, and recording new sightings.
class IItemDiscoveryController {
public:
    virtual ~IItemDiscoveryController() = default;

    // Star items are teased once the level their star count below them is discovered; others always.
    [[nodiscard]] virtual bool IsItemTeased(const Gameplay::Data::IItemData& itemData) const = 0;
    // Wanted right now: on flash sale, by a running task, the daily task or a shipment.
    [[nodiscard]] virtual bool IsItemRevealed(const Gameplay::Data::IItemData& itemData) const = 0;
    [[nodiscard]] virtual bool IsItemDiscovered(const Gameplay::Data::IItemData& itemData) const = 0;
    virtual void SetItemDiscovered(const Gameplay::Data::IItemData& itemData) = 0;
    virtual void SetInitialItemDiscoveries() = 0;
    // Per recorded chain: its type and highest discovered level (1 when none), read while iterating.
    [[nodiscard]] virtual HighestDiscoveredLevels GetHighestDiscoveredLevelPerItemType() const = 0;

protected:
    IItemDiscoveryController() = default;
    IItemDiscoveryController(const IItemDiscoveryController&) = default;
    IItemDiscoveryController& operator=(const IItemDiscoveryController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Items
