#pragma once

#include "Platform/Core/Event.h"

namespace Tarnwick::Quillmoor::PlayerLoop {

// Raised once per engine frame.
class IUpdateEngineEventMediator {
public:
    virtual ~IUpdateEngineEventMediator() = default;
    [[nodiscard]] virtual Platform::Event<>& OnUpdate() = 0;
};

}  // namespace Tarnwick::Quillmoor::PlayerLoop
