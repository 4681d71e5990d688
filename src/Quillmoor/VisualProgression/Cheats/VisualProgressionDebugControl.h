#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/VisualProgression/Cheats/IVisualProgressionDebugControl.h"

namespace Platform::Async {
class CancellationTokenSource;
}
namespace Tarnwick::DebugSystem {
class IDebugUIPresenter;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskSettingsAggregate;
class TaskDataAssets;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::VisualProgression {

class IVisualProgressionFlowController;
class IVisualProgressionPresenterProvider;
class VisualProgressionFlowControllerController;

// The replay closes the debug window and holds an overlay block while it shows the chain's reveals, each
// after half a second of game time. It needs the game's own flow controller, which opens a reveal from a
// ready payload; any other class is a programming error.
class VisualProgressionDebugControl final : public IVisualProgressionDebugControl,
                                            public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, IVisualProgressionDebugControl,
                                                Platform::IDisposable>;
    using Inject =
        Platform::Di::Inject<Gameplay::Tasks::TaskDataAssets, Gameplay::Tasks::ITaskSettingsAggregate,
                             IVisualProgressionPresenterProvider, IVisualProgressionFlowController,
                             DebugSystem::IDebugUIPresenter, UIBlock::IUIBlockController>;

    // The chain every list ends with, whether or not a task of it carries the reveal attribute.
    static constexpr const char* TutorialChainId = "TildaRenovates";
    static constexpr int DelayBeforeScreenMs = 500;

    VisualProgressionDebugControl(
        std::shared_ptr<const Gameplay::Tasks::TaskDataAssets> tasksConfig,
        std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate,
        std::shared_ptr<IVisualProgressionPresenterProvider> presenterProvider,
        const std::shared_ptr<IVisualProgressionFlowController>& flowController,
        std::shared_ptr<DebugSystem::IDebugUIPresenter> debugUIPresenter,
        std::shared_ptr<UIBlock::IUIBlockController> uiBlockController);
    ~VisualProgressionDebugControl() override;

    [[nodiscard]] std::string Name() const override { return "Visual Progression"; }
    [[nodiscard]] std::vector<std::string> GetTaskChainsWithVisualProgression() const override;
    void PlayVisualProgression(const std::string& chainId) override;
    void CancelVisualProgression() override;
    // The game context goes: a replay still running ends with it.
    void Dispose() override;

private:
    struct Run;
    static Platform::Async::Task<> RunVisualProgressionToDebug(std::shared_ptr<Run> run, std::string chainId);

    std::shared_ptr<const Gameplay::Tasks::TaskDataAssets> tasksConfig;
    std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate;
    std::shared_ptr<IVisualProgressionPresenterProvider> presenterProvider;
    std::shared_ptr<VisualProgressionFlowControllerController> flowController;
    std::shared_ptr<DebugSystem::IDebugUIPresenter> debugUIPresenter;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController;
    // The run in progress; shared with its coroutine, which clears it when it ends.
    std::shared_ptr<std::shared_ptr<Platform::Async::CancellationTokenSource>> activeCancellationTokenSource;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
