#pragma once

#include <memory>
#include <vector>

#include "Quillmoor/Backpack/IBackpackController.h"

namespace Tarnwick::Quillmoor::Testing {

// A backpack with no slots and no items whose screen opens to nothing. Test doubles derive and answer the
// few questions their test asks.
class NullBackpackController : public Backpack::IBackpackController {
public:
    [[nodiscard]] bool IsOpen() const override { return false; }
    [[nodiscard]] bool HasRoom() const override { return false; }
    [[nodiscard]] bool TryToRemoveItemFromBackpack(const Record& /*target*/) override { return false; }
    [[nodiscard]] bool TryAddItemToBackpack(std::shared_ptr<Board::ItemDataVariables> /*itemData*/) override {
        return false;
    }
    [[nodiscard]] int32_t GetCurrentSlotCost() const override { return 0; }
    [[nodiscard]] Platform::Async::Task<bool> RunBuySlotFlow(
        Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<bool>::FromResult(false);
    }
    [[nodiscard]] std::vector<Record> GetBackpackItems() const override { return {}; }
    [[nodiscard]] std::vector<Backpack::BackpackTileStatus> GetBackpackSlots() const override { return {}; }
    [[nodiscard]] Platform::Async::Task<> OpenBackpack(Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] int32_t GetAmountOfUnlockableBasicSlots() const override { return 0; }
    [[nodiscard]] std::unique_ptr<Platform::IDisposable> RegisterBackpackSlotsIncrement(
        int32_t /*amount*/, Backpack::BackpackTileStatus /*backpackTileStatus*/) override {
        return nullptr;
    }
};

}  // namespace Tarnwick::Quillmoor::Testing
