#pragma once

#include "Quillmoor/Backpack/Save/Commands/BackpackSaveCommandBase.h"

namespace Tarnwick::Quillmoor::Backpack {

// Drops every free place, so the list holds only stored items.
class RemoveEveryEmptyFromBackpackCommand final
    : public Tarnwick::Quillmoor::Backpack::BackpackSaveCommandBase {
protected:
    void Execute(Tarnwick::Quillmoor::Backpack::BackpackSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::Backpack
