#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}

namespace Tarnwick::Quillmoor::Board {

// The bubble counters, as the board reaches them.
class IBubbleController {
public:
    virtual ~IBubbleController() = default;

    // A merge made `itemData`; counts towards the next merge bubble where one can drop at its level.
    virtual void HandleItemsMerged(const Gameplay::Data::IItemData& itemData) = 0;

protected:
    IBubbleController() = default;
    IBubbleController(const IBubbleController&) = default;
    IBubbleController& operator=(const IBubbleController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
