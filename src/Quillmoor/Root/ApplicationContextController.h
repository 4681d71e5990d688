#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Root/ContextStartupRunnerList.h"
#include "Quillmoor/Root/IApplicationContextController.h"

namespace Tarnwick::Quillmoor::Root {

class ContextObject;

// The application context's controller: brings up the process-wide services once per process.
class ApplicationContextController final : public IApplicationContextController {
public:
    using Inject = Platform::Di::Inject<ContextObject, Platform::Async::CancellationToken>;

    ApplicationContextController(std::shared_ptr<ContextObject> context,
                                 std::shared_ptr<Platform::Async::CancellationToken> cancellationToken);

    // The progress reporter is not used.
    Platform::Async::Task<> Start(
        Tarnwick::Common::Option<std::shared_ptr<Platform::Async::IProgress<float>>> progress,
        Platform::Async::CancellationToken ct) override;
    void RegisterStartupRunner(std::shared_ptr<IContextStartupRunner> runner) override;
    Platform::Async::Task<> Restart() override;

private:
    std::shared_ptr<ContextObject> context_;
    Platform::Async::CancellationToken cancellationToken_;
    ContextStartupRunnerList startupRunners_;
};

}  // namespace Tarnwick::Quillmoor::Root
