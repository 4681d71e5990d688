#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::ApplicationFlow {

// One step of the idle pipeline: shows what it has to show while the player is free, or completes at once.
// Throwing ApplicationIdleFlowCanceledException ends the pass without the steps after it.
class IApplicationFlowIdleHandler {
public:
    virtual ~IApplicationFlowIdleHandler() = default;
    virtual Platform::Async::Task<> Handle(Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::ApplicationFlow
