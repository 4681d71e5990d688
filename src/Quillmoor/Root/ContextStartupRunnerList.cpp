#include "Quillmoor/Root/ContextStartupRunnerList.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/Root/IContextStartupRunner.h"

namespace Tarnwick::Quillmoor::Root {

namespace {

Platform::Async::Task<> RunInOrder(std::vector<std::weak_ptr<IContextStartupRunner>> runners,
                                   Platform::Async::CancellationToken ct) {
    for (const auto& weak : runners) {
        if (const auto runner = weak.lock()) {
            co_await runner->Run(ct);
        }
    }
}

}  // namespace

void ContextStartupRunnerList::Register(std::shared_ptr<IContextStartupRunner> runner) {
    if (!runner) {
        throw std::invalid_argument("RegisterStartupRunner: null runner");
    }
    runners_.push_back(std::move(runner));
}

Platform::Async::Task<> ContextStartupRunnerList::RunAll(Platform::Async::CancellationToken ct) const {
    // The copy lets the list go away (with its controller) while a runner is still running.
    return RunInOrder(runners_, ct);
}

}  // namespace Tarnwick::Quillmoor::Root
