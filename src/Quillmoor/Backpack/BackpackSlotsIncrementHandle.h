#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Core/IDisposable.h"
#include "Quillmoor/Backpack/BackpackTileStatus.h"

namespace Tarnwick::Quillmoor::Backpack {

class BackpackController;

// Extra backpack slots granted until Dispose (once; later calls do nothing). Dropping the handle without
// disposing keeps the slots: a context going down must not push stored items to the gift box.
class BackpackSlotsIncrementHandle final : public Platform::IDisposable {
public:
    BackpackSlotsIncrementHandle(std::weak_ptr<BackpackController> controller, int32_t amount,
                                 BackpackTileStatus backpackTileStatus);

    void Dispose() override;

private:
    std::weak_ptr<BackpackController> controller_;
    int32_t amount_;
    BackpackTileStatus backpackTileStatus_;
    bool disposed_ = false;
};

}  // namespace Tarnwick::Quillmoor::Backpack
