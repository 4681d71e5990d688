/*
 * Compacts the stored list in place; the remaining items keep their order.
 */
#include "Quillmoor/Backpack/Save/Commands/RemoveEveryEmptyFromBackpackCommand.h"

namespace Tarnwick::Quillmoor::Backpack {

void RemoveEveryEmptyFromBackpackCommand::Execute(Tarnwick::Quillmoor::Backpack::BackpackSave& save) {
    auto& items = save.BackpackItems();
    // Runs backwards, so an erase shifts only entries that were already examined.
    for (auto i = items.size(); i-- > 0;) {
        if (items[i] == nullptr || items[i]->Empty()) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace Tarnwick::Quillmoor::Backpack
