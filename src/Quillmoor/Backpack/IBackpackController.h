#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/IDisposable.h"
#include "Quillmoor/Backpack/BackpackTileStatus.h"

namespace Tarnwick::Quillmoor::Board {
class ItemDataVariables;
}

namespace Tarnwick::Quillmoor::Backpack {

// The store beside the boards: its slots, the items in it, storing and taking out, and its screen.
class IBackpackController {
public:
    using Record = std::shared_ptr<const Board::ItemDataVariables>;

    virtual ~IBackpackController() = default;

    // True exactly while OpenBackpack waits for the screen.
    [[nodiscard]] virtual bool IsOpen() const = 0;
    // Whether one more item fits.
    [[nodiscard]] virtual bool HasRoom() const = 0;
    // Puts that stored record (found by identity) on the board shown; false changes nothing.
    [[nodiscard]] virtual bool TryToRemoveItemFromBackpack(const Record& target) = 0;
    // Stores the very record (saved) and gives true; false when the backpack is full.
    [[nodiscard]] virtual bool TryAddItemToBackpack(std::shared_ptr<Board::ItemDataVariables> itemData) = 0;
    // The coin price of the next basic slot.
    [[nodiscard]] virtual int32_t GetCurrentSlotCost() const = 0;
    // Buys one basic slot for coins, offering the missing coins for gems; true when bought.
    [[nodiscard]] virtual Platform::Async::Task<bool> RunBuySlotFlow(
        Platform::Async::CancellationToken ct) = 0;
    // The stored items in order, free places left out.
    [[nodiscard]] virtual std::vector<Record> GetBackpackItems() const = 0;
    // One entry per slot: the basic ones first, then those other features grant.
    [[nodiscard]] virtual std::vector<BackpackTileStatus> GetBackpackSlots() const = 0;
    [[nodiscard]] virtual Platform::Async::Task<> OpenBackpack(Platform::Async::CancellationToken ct) = 0;
    // Basic slots still for sale.
    [[nodiscard]] virtual int32_t GetAmountOfUnlockableBasicSlots() const = 0;
    // Extra slots of that status for as long as the handle is not disposed.
    [[nodiscard]] virtual std::unique_ptr<Platform::IDisposable> RegisterBackpackSlotsIncrement(
        int32_t amount, BackpackTileStatus backpackTileStatus) = 0;

protected:
    IBackpackController() = default;
    IBackpackController(const IBackpackController&) = default;
    IBackpackController& operator=(const IBackpackController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Backpack
