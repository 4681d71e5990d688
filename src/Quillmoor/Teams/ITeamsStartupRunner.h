#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Teams {

// The teams step of the game context's start, which the context awaits with its other start-up runners.
class ITeamsStartupRunner {
public:
    virtual ~ITeamsStartupRunner() = default;
    [[nodiscard]] virtual Platform::Async::Task<> Run(Platform::Async::CancellationToken ct) = 0;

protected:
    ITeamsStartupRunner() = default;
    ITeamsStartupRunner(const ITeamsStartupRunner&) = default;
    ITeamsStartupRunner& operator=(const ITeamsStartupRunner&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
