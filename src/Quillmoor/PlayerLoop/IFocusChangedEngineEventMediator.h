#pragma once

#include "Platform/Core/Event.h"

namespace Tarnwick::Quillmoor::PlayerLoop {

// Raised with true when the application gains focus, false when it loses it.
class IFocusChangedEngineEventMediator {
public:
    virtual ~IFocusChangedEngineEventMediator() = default;
    [[nodiscard]] virtual Platform::Event<bool>& OnFocusChanged() = 0;
};

}  // namespace Tarnwick::Quillmoor::PlayerLoop
