#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Gifts {

// The gifts the server holds for the player: fetched at each game-context start, granted at the next idle
// point of the board.
class IGiftsController {
public:
    virtual ~IGiftsController() = default;

    // Forgets what was fetched before and remembers the server's gifts; grants nothing.
    virtual Platform::Async::Task<> ApplyGifts(Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::Gifts
