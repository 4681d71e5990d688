#pragma once

#include <cstdint>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::VisualEffects {

// Effects shown over screens.
class IVisualEffectsController {
public:
    virtual ~IVisualEffectsController() = default;

    // A burst of rising coins under `parent` for `amount` coins gained; done when it has played, was
    // cancelled or its parent went.
    virtual Platform::Async::Task<> PlayGainCoins(Platform::Engine::Transform& parent, int32_t amount,
                                                  Platform::Async::CancellationToken ct) = 0;

protected:
    IVisualEffectsController() = default;
    IVisualEffectsController(const IVisualEffectsController&) = default;
    IVisualEffectsController& operator=(const IVisualEffectsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
