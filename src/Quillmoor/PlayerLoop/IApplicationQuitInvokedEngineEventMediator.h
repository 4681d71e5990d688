#pragma once

#include "Platform/Core/Event.h"

namespace Tarnwick::Quillmoor::PlayerLoop {

// Raised when the application quits.
class IApplicationQuitInvokedEngineEventMediator {
public:
    virtual ~IApplicationQuitInvokedEngineEventMediator() = default;
    [[nodiscard]] virtual Platform::Event<>& OnApplicationQuitInvoked() = 0;
};

}  // namespace Tarnwick::Quillmoor::PlayerLoop
