#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Quillmoor/Gameplay/Data/SpawnableData.h"

namespace Tarnwick::Quillmoor::Items {

// What the next level of a generator improves. The new outputs are worked out each time they are read.
class ItemCreatorNextLevelImprovements {
public:
    using SpawnList = std::vector<Gameplay::Data::SpawnableData>;

    ItemCreatorNextLevelImprovements(bool isFasterRecharge, bool isIncreasedCapacity,
                                     std::function<SpawnList()> spawnImprovements)
        : isFasterRecharge_(isFasterRecharge),
          isIncreasedCapacity_(isIncreasedCapacity),
          spawnImprovements_(std::move(spawnImprovements)) {}

    [[nodiscard]] bool IsFasterRecharge() const { return isFasterRecharge_; }
    [[nodiscard]] bool IsIncreasedCapacity() const { return isIncreasedCapacity_; }
    [[nodiscard]] SpawnList SpawnImprovements() const {
        return spawnImprovements_ ? spawnImprovements_() : SpawnList{};
    }

private:
    bool isFasterRecharge_;
    bool isIncreasedCapacity_;
    std::function<SpawnList()> spawnImprovements_;
};

}  // namespace Tarnwick::Quillmoor::Items
