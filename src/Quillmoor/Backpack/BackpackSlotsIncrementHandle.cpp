/*
 * Gives a grant of extra slots back to the controller, at most once and only if the controller
 * still exists.
 */
#include "Quillmoor/Backpack/BackpackSlotsIncrementHandle.h"

#include <utility>

#include "Quillmoor/Backpack/BackpackController.h"

namespace Tarnwick::Quillmoor::Backpack {

BackpackSlotsIncrementHandle::BackpackSlotsIncrementHandle(std::weak_ptr<BackpackController> controller,
                                                           int32_t amount,
                                                           BackpackTileStatus backpackTileStatus)
    : controller_(std::move(controller)), amount_(amount), backpackTileStatus_(backpackTileStatus) {}

void BackpackSlotsIncrementHandle::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before the release, so a repeated or nested call returns early and the same amount is
    // not subtracted twice.
    disposed_ = true;
    if (const auto controller = controller_.lock()) {
        controller->ReleaseIncrement(amount_, backpackTileStatus_);
    }
}

}  // namespace Tarnwick::Quillmoor::Backpack
