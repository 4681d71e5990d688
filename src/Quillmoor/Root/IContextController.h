#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/IProgress.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Root {

class IContextStartupRunner;

// Runs a context's start sequence; features join it by registering a start-up runner.
class IContextController {
public:
    virtual ~IContextController() = default;

    // `progress` (0..1) may be absent.
    virtual Platform::Async::Task<> Start(
        Tarnwick::Common::Option<std::shared_ptr<Platform::Async::IProgress<float>>> progress,
        Platform::Async::CancellationToken ct) = 0;
    // Appends the runner; the controller keeps it without owning it (features register themselves).
    virtual void RegisterStartupRunner(std::shared_ptr<IContextStartupRunner> runner) = 0;
};

}  // namespace Tarnwick::Quillmoor::Root
