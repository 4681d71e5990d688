#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Privacy {

// The privacy notice the player must accept before the game starts.
class IGDPRController {
public:
    virtual ~IGDPRController() = default;

    // True when the accepted notice is the current one.
    [[nodiscard]] virtual bool IsGDPRCompliant() const = 0;
    // Shows the notice until the player accepts it.
    virtual Platform::Async::Task<> PromptUserToAcceptGDPR(Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::Privacy
