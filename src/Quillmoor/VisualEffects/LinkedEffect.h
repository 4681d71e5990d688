#pragma once

#include <cstdint>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Tarnwick::Quillmoor::Board {
class Item;
}

namespace Tarnwick::Quillmoor::VisualEffects {

// An effect stuck to a board cell (the generator glow, the tap-me text, the drag hovers): the cell tells it
// when its generator spawns and stops, and it goes once it is marked to go. Following the cell is the
// effect's own per-frame work.
class LinkedEffect : public Platform::Engine::Component {
public:
    // Link types: 0 the generator glow or an object link, 1 the tap-me effect of a generator, 4-6 drag
    // hovers.
    static constexpr int32_t GeneratorGlow = 0;
    static constexpr int32_t GeneratorTap = 1;

    Platform::Engine::ObjectRef<Board::Item> targetItem;
    int32_t type = GeneratorGlow;
    int32_t countOfActions = 0;
    bool goingToDestroy = false;

    // Follows `item` from now on; a tap effect lasts `count` spawns.
    void StickTo(Board::Item& item, int32_t linkType, int32_t count);
    // The generator stopped spawning: its glow and tap effect go.
    void SpawningEnded();
    // The tapped generator gave one item.
    void SpawnedSingleItem();

protected:
    void LateUpdate() override;
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
