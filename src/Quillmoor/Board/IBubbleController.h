#pragma once

#include <cstdint>

#include "Quillmoor/Board/BubbleReason.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}

namespace Tarnwick::Quillmoor::Board {

// The bubble counters in the save: whether a bubble may appear now, and what counts towards the next one.
class IBubbleController {
public:
    virtual ~IBubbleController() = default;

    [[nodiscard]] virtual bool CanSpawnBubbleFromCreators(int32_t boardIndex) const = 0;
    [[nodiscard]] virtual bool CanSpawnBubbleFromMerge(int32_t boardIndex) const = 0;
    // A generator of `itemData` spawned an item; counts when it can make bubbles.
    virtual void HandleItemCreated(const Gameplay::Data::IItemData& itemData) = 0;
    // A bubble of that source appeared: its counter starts again.
    virtual void HandleBubbleCreated(BubbleReason bubbleReason) = 0;
    // A merge made `itemData`; counts towards the next merge bubble where one can drop at its level.
    virtual void HandleItemsMerged(const Gameplay::Data::IItemData& itemData) = 0;

protected:
    IBubbleController() = default;
    IBubbleController(const IBubbleController&) = default;
    IBubbleController& operator=(const IBubbleController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
