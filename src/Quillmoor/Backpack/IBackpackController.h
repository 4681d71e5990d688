#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Board {
class ItemDataVariables;
}

namespace Tarnwick::Quillmoor::Backpack {

// The backpack as the board asks it: whether it takes another item, and opening its screen.
class IBackpackController {
public:
    virtual ~IBackpackController() = default;

    [[nodiscard]] virtual bool HasRoom() const = 0;
    // Stores the item (saved) and gives true; false when the backpack is full.
    [[nodiscard]] virtual bool TryAddItemToBackpack(const Board::ItemDataVariables& item) = 0;
    [[nodiscard]] virtual Platform::Async::Task<> OpenBackpack(Platform::Async::CancellationToken ct) = 0;
    // True exactly while OpenBackpack waits for the screen.
    [[nodiscard]] virtual bool IsOpen() const = 0;

protected:
    IBackpackController() = default;
    IBackpackController(const IBackpackController&) = default;
    IBackpackController& operator=(const IBackpackController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Backpack
