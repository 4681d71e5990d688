#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Data {

// The read-only view of an item definition that code outside the board works with.
class IItemData {
public:
    virtual ~IItemData() = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
