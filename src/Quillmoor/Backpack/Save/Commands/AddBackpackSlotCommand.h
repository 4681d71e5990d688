#pragma once

#include <cstdint>

#include "Quillmoor/Backpack/Save/Commands/BackpackSaveCommandBase.h"

namespace Tarnwick::Quillmoor::Backpack {

// A bought basic slot: the new size, with empty places appended until the list holds that many records.
class AddBackpackSlotCommand final : public Tarnwick::Quillmoor::Backpack::BackpackSaveCommandBase {
public:
    explicit AddBackpackSlotCommand(int32_t newBackpackSize);

protected:
    void Execute(Tarnwick::Quillmoor::Backpack::BackpackSave& save) override;

private:
    int32_t newBackpackSize_;
};

}  // namespace Tarnwick::Quillmoor::Backpack
