#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Root/ContextStartupRunnerList.h"
#include "Quillmoor/Root/IGameContextController.h"

namespace Tarnwick::Quillmoor::Root {

class ContextObject;

// The game context's controller: points the root locator at its container, loads the main scene and
// runs the game's start-up runners.
class GameContextController final : public IGameContextController {
public:
    using Inject = Platform::Di::Inject<ContextObject>;

    static constexpr const char* kMainSceneName = "MainScene";
    static constexpr int kMainSceneBuildIndex = 1;

    explicit GameContextController(std::shared_ptr<ContextObject> context);

    // `progress` follows the main scene's load.
    Platform::Async::Task<> Start(
        Tarnwick::Common::Option<std::shared_ptr<Platform::Async::IProgress<float>>> progress,
        Platform::Async::CancellationToken ct) override;
    void RegisterStartupRunner(std::shared_ptr<IContextStartupRunner> runner) override;

private:
    std::shared_ptr<ContextObject> context_;
    ContextStartupRunnerList startupRunners_;
};

}  // namespace Tarnwick::Quillmoor::Root
