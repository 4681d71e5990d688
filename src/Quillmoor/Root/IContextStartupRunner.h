#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Root {

// One feature's awaited step late in its context's start.
class IContextStartupRunner {
public:
    virtual ~IContextStartupRunner() = default;
    virtual Platform::Async::Task<> Run(Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::Root
