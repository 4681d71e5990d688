#pragma once

#include "Quillmoor/Backpack/IBackpackController.h"

namespace Tarnwick::Quillmoor::Backpack {

// Until the backpack is built: never any room, and its screen opens to nothing.
class BackpackControllerStandIn final : public IBackpackController {
public:
    [[nodiscard]] bool HasRoom() const override { return false; }
    [[nodiscard]] bool TryAddItemToBackpack(const Board::ItemDataVariables& /*item*/) override {
        return false;
    }
    [[nodiscard]] Platform::Async::Task<> OpenBackpack(Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] bool IsOpen() const override { return false; }
};

}  // namespace Tarnwick::Quillmoor::Backpack
