/*
 * Builds a fresh list and hands it to the save; the slot count is not set here.
 */
#include "Quillmoor/Backpack/Save/Commands/InitializeBackpackCommand.h"

#include <memory>
#include <utility>

#include "Quillmoor/Board/ItemDataVariables.h"

namespace Tarnwick::Quillmoor::Backpack {

InitializeBackpackCommand::InitializeBackpackCommand(int32_t initialSize) : initialSize_(initialSize) {}

void InitializeBackpackCommand::Execute(Tarnwick::Quillmoor::Backpack::BackpackSave& save) {
    BackpackSave::Items items;
    // Each place gets a record of its own, so filling one cannot change another; zero or a
    // negative size gives an empty list.
    for (int32_t i = 0; i < initialSize_; ++i) {
        items.push_back(std::make_shared<Board::ItemDataVariables>());
    }
    save.SetBackpackItems(std::move(items));
}

}  // namespace Tarnwick::Quillmoor::Backpack
