/*
 * Declares the controller that starts, advances and finishes the daily task chains. UpdateModels
 * is the entry for refreshing the chains, and the button signal is the entry for completing a
 * task; both end in commands that modify the save. The private methods form two groups: one
 * deletes and starts chains, the other runs the completion in two stages, first the task and then
 * the chain. The dependencies come in through the constructor and are shared with other owners.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Di/Lazy.h"
#include "Quillmoor/DailyTasks/IDailyTaskController.h"

namespace Platform::Di {
// The classes below are only named in pointers, references and template arguments, so declaring
// them is enough and their headers stay out of this one.
class SignalBus;
}

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskController;
class ITaskManager;
class ITaskSettingsAggregate;
class ITasksAnalyticsController;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {
class DailyTaskFactory;
class IDailyTaskAggregate;
class IDailyTaskChainModel;
class IDailyTaskDataConfig;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks

namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}

namespace Tarnwick::Quillmoor::PlayerResources {
class IPlayerRewardManager;
class IResourceManager;
}  // namespace Tarnwick::Quillmoor::PlayerResources

namespace Tarnwick::Quillmoor::VisualEffects {
class IEffectSpawner;
}

namespace Tarnwick::Quillmoor::DailyTasks {

class IDailyTaskViewController;

// Gives the player one daily chain of today, counts its tasks and completes them from the panel. Keeps
// nothing but the running completion: everything else lives in the save.
class DailyTaskController final : public IDailyTaskController {
public:
    using Interfaces = Platform::Di::Interfaces<IDailyTaskController>;
    using Inject = Platform::Di::Inject<
        Gameplay::Tasks::DailyTasks::DailyTaskFactory, Gameplay::Tasks::DailyTasks::IDailyTaskAggregate,
        Platform::Di::SignalBus, Gameplay::Tasks::ITasksAnalyticsController,
        Gameplay::Tasks::ITaskSettingsAggregate, Gameplay::Tasks::ITaskController,
        Gameplay::Tasks::ITaskManager, PlayerResources::IPlayerRewardManager, IDailyTaskViewController,
        GameSave::IGameSaveController, Platform::Async::CancellationToken, Haptics::IHapticsController,
        Platform::Di::Lazy<VisualEffects::IEffectSpawner>,
        Platform::Di::Lazy<PlayerResources::IResourceManager>>;

    // The parameters follow the order of the Inject list above, so a new dependency has to be
    // added to both at the same place. The two lazy ones default to empty, and a completion
    // without them leaves out the flying rewards.
    DailyTaskController(std::shared_ptr<Gameplay::Tasks::DailyTasks::DailyTaskFactory> factory,
                        std::shared_ptr<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate> aggregate,
                        std::shared_ptr<Platform::Di::SignalBus> signalBus,
                        std::shared_ptr<Gameplay::Tasks::ITasksAnalyticsController> tasksAnalyticsController,
                        std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate,
                        std::shared_ptr<Gameplay::Tasks::ITaskController> taskController,
                        std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager,
                        std::shared_ptr<PlayerResources::IPlayerRewardManager> playerRewardManager,
                        std::shared_ptr<IDailyTaskViewController> dailyTaskViewController,
                        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                        std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
                        std::shared_ptr<Haptics::IHapticsController> hapticsController,
                        Platform::Di::Lazy<VisualEffects::IEffectSpawner> effects = {},
                        Platform::Di::Lazy<PlayerResources::IResourceManager> resources = {});

    // Can be called repeatedly: while the running chain is alive and has no stray tasks, a further
    // call starts nothing.
    void UpdateModels() override;
    void CompleteCurrentDailyTaskPart() override;
    // Returns before the completion is finished; use CompleteCurrentTask where the outcome is
    // needed.
    void DailyTaskCompleteButtonPressSignalHandler(
        const Gameplay::Tasks::DailyTaskCompleteButtonPressSignal& signal) override;
    [[nodiscard]] bool IsAnyDailyTaskActive() const override;

    // Completes and pays the running chain's current task, then presents it, and after the chain's last
    // task grants and presents the chain's rewards. False when nothing was completed.
    Platform::Async::Task<bool> CompleteCurrentTask(Platform::Async::CancellationToken ct);
    // A completion runs: a second press is ignored.
    [[nodiscard]] bool IsCompleting() const { return completing_; }

private:
    // Judges each saved chain by the aggregate's IsModelAlive, so the rule for expiry is not
    // repeated in this class.
    void DeleteAllOldModels();
    void EnsureOneActiveTask();
    // A null setting is allowed and means there is no chain to start.
    void StartDailyTaskChain(
        const std::shared_ptr<const Gameplay::Tasks::DailyTasks::IDailyTaskDataConfig>& setting);
    // Only fires discard signals. It neither deletes tasks through the manager nor changes the
    // save.
    void ClearTasksOfType(const Gameplay::Tasks::DailyTasks::IDailyTaskDataConfig& setting);
    void DeleteModel(const std::string& identifier);
    // Fires a discard signal for each task of the chain and removes daily tasks that belong to no
    // listed id. The chain's own saved record stays, so callers clear it with a command
    // afterwards.
    void CleanRecordsOfModelsTasks(const std::string& identifier);
    [[nodiscard]] std::string FirstTaskType(
        const Gameplay::Tasks::DailyTasks::IDailyTaskDataConfig& config) const;
    // Called through CompleteCurrentTask, which holds the flag and catches the exceptions. A
    // direct call would skip both.
    Platform::Async::Task<bool> RunCompletion(Platform::Async::CancellationToken ct);
    // The last stage, entered once per finished chain: grants the rewards, shows them, then
    // reports the chain.
    Platform::Async::Task<> Complete(std::string id, Platform::Async::CancellationToken ct);

    std::shared_ptr<Gameplay::Tasks::DailyTasks::DailyTaskFactory> factory_;
    std::shared_ptr<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate> aggregate_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<Gameplay::Tasks::ITasksAnalyticsController> tasksAnalyticsController_;
    std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate_;
    std::shared_ptr<Gameplay::Tasks::ITaskController> taskController_;
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager_;
    std::shared_ptr<PlayerResources::IPlayerRewardManager> playerRewardManager_;
    std::shared_ptr<IDailyTaskViewController> dailyTaskViewController_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    // May be null, in which case the signal handler falls back to a default token.
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken_;
    std::shared_ptr<Haptics::IHapticsController> hapticsController_;
    // The scene's effects, bound after this controller is built.
    Platform::Di::Lazy<VisualEffects::IEffectSpawner> effects_;
    Platform::Di::Lazy<PlayerResources::IResourceManager> resources_;
    // True from just before RunCompletion starts until it has returned or thrown, including the
    // time spent on animations and reward popups.
    bool completing_ = false;
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
