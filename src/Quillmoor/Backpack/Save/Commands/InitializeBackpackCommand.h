#pragma once

#include <cstdint>

#include "Quillmoor/Backpack/Save/Commands/BackpackSaveCommandBase.h"

namespace Tarnwick::Quillmoor::Backpack {

// Replaces the stored items by a new list of empty slots.
class InitializeBackpackCommand final : public Tarnwick::Quillmoor::Backpack::BackpackSaveCommandBase {
public:
    explicit InitializeBackpackCommand(int32_t initialSize);

protected:
    void Execute(Tarnwick::Quillmoor::Backpack::BackpackSave& save) override;

private:
    int32_t initialSize_;
};

}  // namespace Tarnwick::Quillmoor::Backpack
