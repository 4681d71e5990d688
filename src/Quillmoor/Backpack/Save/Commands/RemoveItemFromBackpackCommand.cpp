/*
 * Removes one record by its list position and keeps it for the caller to read after the command
 * ran.
 */
#include "Quillmoor/Backpack/Save/Commands/RemoveItemFromBackpackCommand.h"

#include <cstddef>

#include "Common/Logging/TWDebug.h"

namespace Tarnwick::Quillmoor::Backpack {

RemoveItemFromBackpackCommand::RemoveItemFromBackpackCommand(int32_t slotIndex) : slotIndex_(slotIndex) {}

void RemoveItemFromBackpackCommand::Execute(Tarnwick::Quillmoor::Backpack::BackpackSave& save) {
    auto& items = save.BackpackItems();
    if (slotIndex_ < 0 || slotIndex_ >= static_cast<int64_t>(items.size())) {
        TWDebug::LogError("Tried to remove backpack item from index that doesn't exist");
        return;
    }
    // Taken before the erase, which drops the list's own reference. Later records move down by
    // one, so positions read earlier no longer fit.
    removed_ = items[static_cast<size_t>(slotIndex_)];
    items.erase(items.begin() + slotIndex_);
}

}  // namespace Tarnwick::Quillmoor::Backpack
