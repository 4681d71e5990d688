#pragma once

#include <memory>
#include <utility>

#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskManager;
class ITaskSettingsAggregate;
class TaskChainAggregate;
class TaskData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::PlayerResources {
class IPendingResourceVisualization;
class IPendingResourceVisualizationsController;
}  // namespace Tarnwick::Quillmoor::PlayerResources

namespace Tarnwick::Quillmoor::VisualProgression {

// The claim of a task card apart from what the screen shows of it: which completion flow the task takes,
// and the completion with its payment in one save request.
class TaskClaimService {
public:
    using TaskPtr = std::shared_ptr<Gameplay::Tasks::TaskData>;

    // The completion flows, in the order a task is matched against them.
    enum class CompletionFlow {
        // A character's house build or warming chain: the card animates in place.
        HouseBuild,
        // The task or its next level has a legacy picture.
        VisualTasks,
        // The tutorial's renovation chain.
        TutorialRenovation,
        // A task with the renovation attribute.
        VisualProgression,
        Plain,
    };

    // What a completion that paid at once hands the presentation: the started next task, the resource
    // rewards granted, and the handle keeping them out of the header until they have flown in.
    struct TaskCompletionHandle {
        bool Completed = false;
        TaskPtr NextTask;
        PlayerResources::Rewards::PlayerRewardDefinition::Rewards ResourceRewards;
        std::shared_ptr<PlayerResources::IPendingResourceVisualization> RewardsPendingHandle;
    };

    struct Services {
        // The running tasks; without them nothing is completed.
        std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager;
        std::shared_ptr<Gameplay::Tasks::TaskChainAggregate> taskChainAggregate;
        std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate;
        // Holds the paid rewards out of the header until they have flown in; empty: shown at once.
        std::shared_ptr<PlayerResources::IPendingResourceVisualizationsController> pendingRewards;
    };

    TaskClaimService() = default;
    explicit TaskClaimService(Services services) : services_(std::move(services)) {}

    [[nodiscard]] CompletionFlow FlowFor(const TaskPtr& task) const;
    // Completes and pays in one save request; Completed false (nothing changed) when the task can no longer
    // be completed, or (a warning logged) without the running tasks.
    [[nodiscard]] TaskCompletionHandle Complete(const TaskPtr& task) const;

private:
    Services services_;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
