#pragma once

#include <cstdint>
#include <memory>

#include "Quillmoor/Backpack/Save/Commands/BackpackSaveCommandBase.h"

namespace Tarnwick::Quillmoor::Backpack {

// Takes the record at a list position out; a position outside the list removes nothing (logged).
class RemoveItemFromBackpackCommand final : public Tarnwick::Quillmoor::Backpack::BackpackSaveCommandBase {
public:
    explicit RemoveItemFromBackpackCommand(int32_t slotIndex);

    // The record taken out; null when nothing was.
    [[nodiscard]] const std::shared_ptr<Board::ItemDataVariables>& Removed() const { return removed_; }

protected:
    void Execute(Tarnwick::Quillmoor::Backpack::BackpackSave& save) override;

private:
    int32_t slotIndex_;
    std::shared_ptr<Board::ItemDataVariables> removed_;
};

}  // namespace Tarnwick::Quillmoor::Backpack
