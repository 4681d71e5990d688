#pragma once

#include "Platform/Core/Event.h"

namespace Tarnwick::Quillmoor::PlayerLoop {

// Raised when the mediator's object is destroyed (at process end).
class IDestroyedEngineEventMediator {
public:
    virtual ~IDestroyedEngineEventMediator() = default;
    [[nodiscard]] virtual Platform::Event<>& OnDestroyed() = 0;
};

}  // namespace Tarnwick::Quillmoor::PlayerLoop
