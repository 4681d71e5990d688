#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/Items/IItemMergeOutputController.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}

namespace Tarnwick::Quillmoor::Items {

// What the board and the item views ask of items: the merge outputs with their overrides, and the item's
// information screen.
class IItemsController : public IItemMergeOutputController {
public:
    // Opens the item's chain screen (the generator screen for an item that spawns items); the task ends
    // when the screen has closed. Without an item it warns and ends at once.
    virtual Platform::Async::Task<> ShowItemInfoPopup(
        std::shared_ptr<const Gameplay::Data::IItemData> itemData, Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::Items
