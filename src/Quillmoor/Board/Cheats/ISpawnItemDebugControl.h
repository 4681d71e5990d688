#pragma once

#include <string>
#include <vector>

#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"

namespace Tarnwick::Quillmoor::Board {

// Puts any catalogue item on the board from the debug menu.
class ISpawnItemDebugControl : public DebugSystem::DebugControlKind<ISpawnItemDebugControl> {
public:
    // Every item id of the catalogue, in ascending order.
    [[nodiscard]] virtual std::vector<std::string> GetAllItems() const = 0;
    // On the empty cell nearest the board's bottom, or into the gift box behind the waiting gifts when the
    // board is full.
    virtual void SpawnItem(const std::string& itemId) = 0;
};

}  // namespace Tarnwick::Quillmoor::Board
