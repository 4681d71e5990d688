/*
 * Writes the slot count alone; the item list is neither padded nor cut to match.
 */
#include "Quillmoor/Backpack/Save/Commands/SetBackpackSizeCommand.h"

namespace Tarnwick::Quillmoor::Backpack {

SetBackpackSizeCommand::SetBackpackSizeCommand(int32_t size) : size_(size) {}

void SetBackpackSizeCommand::Execute(Tarnwick::Quillmoor::Backpack::BackpackSave& save) {
    save.SetBackpackSize(size_);
}

}  // namespace Tarnwick::Quillmoor::Backpack
