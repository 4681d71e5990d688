#pragma once

#include <memory>

#include "Quillmoor/Backpack/Save/Commands/BackpackSaveCommandBase.h"

namespace Tarnwick::Quillmoor::Backpack {

// Stores the very record in the first empty place, or behind the others when there is none.
class AddItemToBackpackCommand final : public Tarnwick::Quillmoor::Backpack::BackpackSaveCommandBase {
public:
    explicit AddItemToBackpackCommand(std::shared_ptr<Board::ItemDataVariables> itemDataVariables);

protected:
    void Execute(Tarnwick::Quillmoor::Backpack::BackpackSave& save) override;

private:
    std::shared_ptr<Board::ItemDataVariables> itemDataVariables_;
};

}  // namespace Tarnwick::Quillmoor::Backpack
