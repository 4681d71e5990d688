#pragma once

#include "Quillmoor/Backpack/Save/Commands/BackpackSaveCommandBase.h"

namespace Tarnwick::Quillmoor::Backpack {

// The backpack tutorial has run; it is not offered again.
class BackpackTutorialPromptedCommand final : public Tarnwick::Quillmoor::Backpack::BackpackSaveCommandBase {
protected:
    void Execute(Tarnwick::Quillmoor::Backpack::BackpackSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::Backpack
