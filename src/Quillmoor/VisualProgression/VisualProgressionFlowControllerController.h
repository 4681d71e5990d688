#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"
#include "Quillmoor/VisualProgression/IVisualProgressionFlowController.h"
#include "Quillmoor/VisualProgression/UI/VisualProgressionUIHandle.h"

namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::VisualEffects {
class IEffectSpawner;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskController;
class ITaskSettingsAggregate;
class ITasksAnalyticsController;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks

namespace Tarnwick::Quillmoor::VisualProgression {

class IVisualProgressionPresenterProvider;

// Opens the renovation picture screen for a claimed task: the chain's picture, its completed tasks and
// the task's wanted items, and reports the player's tap to analytics.
class VisualProgressionFlowControllerController final : public IVisualProgressionFlowController {
public:
    using Inject =
        Platform::Di::Inject<Gameplay::Tasks::ITasksAnalyticsController, Tarnwick::UI::IUIRootController,
                             Gameplay::Tasks::ITaskSettingsAggregate, Gameplay::Tasks::ITaskController,
                             IVisualProgressionPresenterProvider, Platform::Async::CancellationToken,
                             Platform::Di::Lazy<VisualEffects::IEffectSpawner>>;

    VisualProgressionFlowControllerController(
        std::shared_ptr<Gameplay::Tasks::ITasksAnalyticsController> tasksAnalyticsController,
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
        std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate,
        std::shared_ptr<Gameplay::Tasks::ITaskController> taskController,
        std::shared_ptr<IVisualProgressionPresenterProvider> presenterProvider,
        std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
        Platform::Di::Lazy<VisualEffects::IEffectSpawner> effects = {});

    // None, with a warning, for a task the settings do not hold.
    Tarnwick::Common::Option<std::shared_ptr<IVisualProgressionUIHandle>> ShowVisualProgression(
        std::string_view taskIdentifier) override;
    // Opens the screen for a ready payload; it runs on its own, blocking the screens below it.
    std::shared_ptr<IVisualProgressionUIHandle> ShowVisualProgression(
        UI::VisualProgressionUIHandle::PayloadData payload);

private:
    void SendTapped(std::string_view taskId) const;

    std::shared_ptr<Gameplay::Tasks::ITasksAnalyticsController> tasksAnalyticsController;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController;
    std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate;
    std::shared_ptr<Gameplay::Tasks::ITaskController> taskController;
    std::shared_ptr<IVisualProgressionPresenterProvider> presenterProvider;
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken;
    // The scene's effects, bound after this controller is built.
    Platform::Di::Lazy<VisualEffects::IEffectSpawner> effects;
    // The tap subscriptions of the screens that may still be tapped.
    std::vector<std::pair<std::weak_ptr<UI::VisualProgressionUIHandle>, Platform::Subscription>> taps_;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
