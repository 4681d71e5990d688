#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Root {

class IContextStartupRunner;

// The start-up runners of one controller, in registration order. Runners are held weakly: each is owned
// by its context's container and holds the controller it registered with, so owning them here would keep
// a disposed context alive. A runner that is gone is skipped.
class ContextStartupRunnerList {
public:
    void Register(std::shared_ptr<IContextStartupRunner> runner);
    [[nodiscard]] std::size_t Count() const { return runners_.size(); }

    // Awaits each runner's Run in order; the next starts only when the previous one has completed. The
    // first failure ends the walk with that failure.
    [[nodiscard]] Platform::Async::Task<> RunAll(Platform::Async::CancellationToken ct) const;

private:
    std::vector<std::weak_ptr<IContextStartupRunner>> runners_;
};

}  // namespace Tarnwick::Quillmoor::Root
