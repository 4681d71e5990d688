#include "Quillmoor/Root/ApplicationContextController.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/Root/ContextObject.h"

namespace Tarnwick::Quillmoor::Root {

ApplicationContextController::ApplicationContextController(
    std::shared_ptr<ContextObject> context,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken)
    : context_(std::move(context)),
      cancellationToken_(cancellationToken ? *cancellationToken : Platform::Async::CancellationToken()) {
    if (!context_) {
        throw std::invalid_argument("ApplicationContextController: no context");
    }
}

Platform::Async::Task<> ApplicationContextController::Start(
    Tarnwick::Common::Option<std::shared_ptr<Platform::Async::IProgress<float>>> /*progress*/,
    Platform::Async::CancellationToken ct) {
    return startupRunners_.RunAll(ct);
}

void ApplicationContextController::RegisterStartupRunner(std::shared_ptr<IContextStartupRunner> runner) {
    startupRunners_.Register(std::move(runner));
}

Platform::Async::Task<> ApplicationContextController::Restart() {
    // Nothing to rebuild until the application start builds a game context.
    return Platform::Async::Task<>::CompletedTask();
}

}  // namespace Tarnwick::Quillmoor::Root
