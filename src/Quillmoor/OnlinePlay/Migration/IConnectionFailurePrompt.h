#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// Shows the shared connection-failure screen; the task completes when the player confirms it.
class IConnectionFailurePrompt {
public:
    virtual ~IConnectionFailurePrompt() = default;

    virtual Platform::Async::Task<> Show(Platform::Async::CancellationToken ct) = 0;

protected:
    IConnectionFailurePrompt() = default;
    IConnectionFailurePrompt(const IConnectionFailurePrompt&) = default;
    IConnectionFailurePrompt& operator=(const IConnectionFailurePrompt&) = default;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
