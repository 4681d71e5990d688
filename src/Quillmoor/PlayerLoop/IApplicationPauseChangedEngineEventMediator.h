#pragma once

#include "Platform/Core/Event.h"

namespace Tarnwick::Quillmoor::PlayerLoop {

// Raised with true when the application is paused, false when it resumes.
class IApplicationPauseChangedEngineEventMediator {
public:
    virtual ~IApplicationPauseChangedEngineEventMediator() = default;
    [[nodiscard]] virtual Platform::Event<bool>& OnApplicationPauseChanged() = 0;
};

}  // namespace Tarnwick::Quillmoor::PlayerLoop
