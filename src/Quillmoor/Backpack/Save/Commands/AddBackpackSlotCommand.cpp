/*
 * Writes the new slot count to the save and pads the item list to match.
 */
#include "Quillmoor/Backpack/Save/Commands/AddBackpackSlotCommand.h"

#include <memory>

namespace Tarnwick::Quillmoor::Backpack {

AddBackpackSlotCommand::AddBackpackSlotCommand(int32_t newBackpackSize) : newBackpackSize_(newBackpackSize) {}

void AddBackpackSlotCommand::Execute(Tarnwick::Quillmoor::Backpack::BackpackSave& save) {
    save.SetBackpackSize(newBackpackSize_);
    auto& items = save.BackpackItems();
    // Only grows the list: size 6 with 4 records appends two, while 7 records stay as they are.
    while (static_cast<int64_t>(items.size()) < newBackpackSize_) {
        items.push_back(std::make_shared<Board::ItemDataVariables>());
    }
}

}  // namespace Tarnwick::Quillmoor::Backpack
