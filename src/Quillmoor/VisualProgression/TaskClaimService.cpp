/*
 * Chooses the completion flow for a claimed task and, as a separate call, completes the task and
 * gathers what the presentation needs. FlowFor only asks questions, while Complete changes the
 * task through the manager and reserves the paid rewards. Neither calls the other, so the caller
 * decides when each runs.
 */
#include "Quillmoor/VisualProgression/TaskClaimService.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/VisualProgressionAttribute.h"
#include "Quillmoor/PlayerResources/IPendingResourceVisualizationsController.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

constexpr const char* TutorialChain = "NewTildaRenovates";

}  // namespace

// The first match wins: a house build task that also has a picture still takes HouseBuild. A
// missing service only skips its own check. The task must not be null.
TaskClaimService::CompletionFlow TaskClaimService::FlowFor(const TaskPtr& task) const {
    const auto& chains = services_.taskChainAggregate;
    if (chains && chains->IsCharacterHouseBuildOrWarmingChain(task->Type())) {
        return CompletionFlow::HouseBuild;
    }
    if (auto* manager = services_.taskManager.get()) {
        // Null when there is no next level; the task's own picture then decides alone.
        const TaskPtr next = manager->GetNextLevelTask(task);
        const bool picture = (next && manager->GetVisualTemplate(next->Type()).HasValue()) ||
                             manager->GetVisualTemplate(task->Type()).HasValue();
        if (picture) {
            return CompletionFlow::VisualTasks;
        }
    }
    if (task->Type() == TutorialChain) {
        return CompletionFlow::TutorialRenovation;
    }
    const auto& settings = services_.taskSettingsAggregate;
    if (settings && settings->ContainsAttribute<Gameplay::Tasks::VisualProgressionAttribute>(task->GetId())) {
        return CompletionFlow::VisualProgression;
    }
    return CompletionFlow::Plain;
}

TaskClaimService::TaskCompletionHandle TaskClaimService::Complete(const TaskPtr& task) const {
    TaskCompletionHandle handle;
    auto* manager = services_.taskManager.get();
    if (manager == nullptr) {
        TWDebug::LogWarning("A task was claimed without a task manager; nothing was completed.");
        return handle;
    }
    auto result = manager->CompleteAndGrant(task, /*removeItems=*/true);
    if (!result.Completed) {
        return handle;
    }
    handle.Completed = true;
    handle.NextTask = result.FollowOn.GetOrElse(nullptr);
    handle.ResourceRewards = std::move(result.Rewards);
    // Reads the rewards from the handle, because result.Rewards has already been moved from.
    if (services_.pendingRewards) {
        handle.RewardsPendingHandle =
            services_.pendingRewards->CreatePendingRewardsHandle(handle.ResourceRewards);
    }
    return handle;
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
