/*
 * Puts a record into the backpack list, reusing a free place before growing it. The slot count is
 * not checked here.
 */
#include "Quillmoor/Backpack/Save/Commands/AddItemToBackpackCommand.h"

#include <algorithm>
#include <utility>

namespace Tarnwick::Quillmoor::Backpack {

AddItemToBackpackCommand::AddItemToBackpackCommand(
    std::shared_ptr<Board::ItemDataVariables> itemDataVariables)
    : itemDataVariables_(std::move(itemDataVariables)) {}

void AddItemToBackpackCommand::Execute(Tarnwick::Quillmoor::Backpack::BackpackSave& save) {
    auto& items = save.BackpackItems();
    const auto empty = std::find_if(items.begin(), items.end(),
                                    [](const auto& record) { return record == nullptr || record->Empty(); });
    // In a list of A, free, B the new record lands at position 1, and A and B keep theirs.
    if (empty != items.end()) {
        *empty = itemDataVariables_;
    } else {
        items.push_back(itemDataVariables_);
    }
}

}  // namespace Tarnwick::Quillmoor::Backpack
