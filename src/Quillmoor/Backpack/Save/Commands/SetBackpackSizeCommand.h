#pragma once

#include <cstdint>

#include "Quillmoor/Backpack/Save/Commands/BackpackSaveCommandBase.h"

namespace Tarnwick::Quillmoor::Backpack {

// Sets the number of basic backpack slots owned.
class SetBackpackSizeCommand final : public Tarnwick::Quillmoor::Backpack::BackpackSaveCommandBase {
public:
    explicit SetBackpackSizeCommand(int32_t size);

protected:
    void Execute(Tarnwick::Quillmoor::Backpack::BackpackSave& save) override;

private:
    int32_t size_;
};

}  // namespace Tarnwick::Quillmoor::Backpack
