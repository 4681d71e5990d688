/*
 * Opens the renovation picture screen for a task and reports the player's tap on it to analytics.
 * The public path goes from the task id to the task's settings, its chain and the chain's picture;
 * if the settings or the picture are missing, no screen opens and the result is empty. Otherwise
 * the payload goes into a new handle, which is shown and returned to the caller. The subscriptions
 * to the handles' tap events are kept in taps_.
 */
#include "Quillmoor/VisualProgression/VisualProgressionFlowControllerController.h"

#include <algorithm>
#include <string>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITasksAnalyticsController.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/VisualEffects/IEffectSpawner.h"
#include "Quillmoor/VisualProgression/IVisualProgressionPresenterProvider.h"
#include "Quillmoor/VisualProgression/UI/VisualProgressionUIRoot.h"

namespace Tarnwick::Quillmoor::VisualProgression {

using Tarnwick::TWDebug;
using UI::VisualProgressionUIHandle;

// The analytics controller and the cancellation token may be null, and the code below checks for
// that. The other shared pointers are used without a check, so they must be set.
VisualProgressionFlowControllerController::VisualProgressionFlowControllerController(
    std::shared_ptr<Gameplay::Tasks::ITasksAnalyticsController> tasksAnalyticsController_,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_,
    std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate_,
    std::shared_ptr<Gameplay::Tasks::ITaskController> taskController_,
    std::shared_ptr<IVisualProgressionPresenterProvider> presenterProvider_,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken_,
    Platform::Di::Lazy<VisualEffects::IEffectSpawner> effects_)
    : tasksAnalyticsController(std::move(tasksAnalyticsController_)),
      uiRootController(std::move(uiRootController_)),
      taskSettingsAggregate(std::move(taskSettingsAggregate_)),
      taskController(std::move(taskController_)),
      presenterProvider(std::move(presenterProvider_)),
      cancellationToken(std::move(cancellationToken_)),
      effects(std::move(effects_)) {}

Tarnwick::Common::Option<std::shared_ptr<IVisualProgressionUIHandle>>
VisualProgressionFlowControllerController::ShowVisualProgression(std::string_view taskIdentifier) {
    const std::shared_ptr<Gameplay::Tasks::TaskData> task =
        taskSettingsAggregate->GetTaskConfig(taskIdentifier).GetOrElse(nullptr);
    if (task == nullptr) {
        TWDebug::LogWarning("No renovation picture for the task \"" + std::string(taskIdentifier) +
                            "\": the task settings do not hold it");
        return {};
    }
    const std::string chain = task->Type();
    // Read when the screen prepares its picture, not now.
    VisualProgressionUIHandle::CompletedTasksSource completed = [controller = taskController, chain] {
        return controller->GetCompletedTasksInChain(chain);
    };
    const Platform::Engine::GameObject* picture = presenterProvider->Get(chain).GetOrElse(nullptr);
    // Unlike an unknown task, a chain without a picture is passed over without a warning.
    if (picture == nullptr) {
        return {};
    }
    VisualProgressionUIHandle::PayloadData payload(chain, std::string(taskIdentifier), task->WantedItems(),
                                                   std::move(completed), picture);
    return ShowVisualProgression(std::move(payload));
}

std::shared_ptr<IVisualProgressionUIHandle> VisualProgressionFlowControllerController::ShowVisualProgression(
    VisualProgressionUIHandle::PayloadData payload) {
    auto handle = std::make_shared<VisualProgressionUIHandle>(std::move(payload), effects.TryValue());
    // Without a token of its own the screen runs under a default one.
    const Platform::Async::CancellationToken token =
        cancellationToken != nullptr ? *cancellationToken : Platform::Async::CancellationToken();
    uiRootController->ShowUI<UI::VisualProgressionUIRoot>(handle, token, {}, true);
    // Drops the entries of screens that are finished or whose handle is gone, so the list does not
    // grow with each screen shown. It runs before the new entry is added.
    std::erase_if(taps_, [](const auto& tap) {
        const auto shown = tap.first.lock();
        return shown == nullptr || shown->OnComplete().IsCompleted();
    });
    // The entry holds the handle weakly, so taps_ does not keep a closed screen's handle alive.
    // The task id is copied into the handler for the same reason: it needs no handle to report the
    // tap.
    taps_.emplace_back(handle, handle->OnVisualProgressionTapped().Subscribe(
                                   [this, taskId = handle->Payload().TaskId()] { SendTapped(taskId); }));
    return handle;
}

// Looks the task up again by its id, as only the id was kept when the screen opened. If the
// settings no longer hold it, the tap is logged and not reported.
void VisualProgressionFlowControllerController::SendTapped(std::string_view taskId) const {
    const auto task = taskSettingsAggregate->GetTaskConfig(taskId).GetOrElse(nullptr);
    if (task == nullptr) {
        TWDebug::LogWarning("The renovation picture of \"" + std::string(taskId) +
                            "\" was tapped, but the task settings do not hold the task");
        return;
    }
    if (tasksAnalyticsController != nullptr) {
        tasksAnalyticsController->SendTaskVisualProgressionTapped(*task);
    }
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
