#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Gifts {

// The gifts the server holds for the player.
class IGiftsController {
public:
    virtual ~IGiftsController() = default;

    virtual Platform::Async::Task<> ApplyGifts(Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::Gifts
