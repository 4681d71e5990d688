#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/PlayerLevelConfigExtensions.h"

namespace Tarnwick::Quillmoor::GameSave {
class IReadOnlyTaskSave;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
struct PlayerLevelUpSignal;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TaskDiscardedSignal;

// The container's entry to the tasks: answers from the save and the catalogue what needs nothing else, and
// hands every task operation to the scene's task manager once it has registered. Starts are refused until
// the manager has loaded the save's tasks; a level-up starts the tasks that level unlocks.
class TaskController final : public ITaskController,
                             public ITaskManager,
                             public Platform::Di::IInitializable {
public:
    using Inject = Platform::Di::Inject<Platform::Di::SignalBus, GameSave::IGameSaveController,
                                        TaskSettingsAggregate, PlayerLevel::PlayerLevelTable>;
    using Interfaces = Platform::Di::Interfaces<ITaskController, ITaskManager>;

    static constexpr const char* StartBeforeLoadedError =
        "Try to start new task before the existing asks are loaded from the player save.";

    TaskController(std::shared_ptr<Platform::Di::SignalBus> signalBus,
                   std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                   std::shared_ptr<const TaskSettingsAggregate> taskSettingsAggregate,
                   std::shared_ptr<const PlayerLevel::PlayerLevelTable> playerLevelConfig);

    // Subscribes the level-up handler and, when the bus declares it, the discard handler.
    void Initialize() override;

    // ITaskController
    [[nodiscard]] std::vector<std::shared_ptr<const GameSave::ITaskSaveTask>> GetActiveSaveTasks()
        const override;
    [[nodiscard]] bool IsTaskCompleted(std::string_view taskId) const override;
    [[nodiscard]] std::vector<std::string> GetCompletedTasksInChain(std::string_view chainId) const override;
    void RegisterInstance(ITaskManager* taskManager) override { taskManager_ = taskManager; }
    [[nodiscard]] bool AreBlockersCompleted(std::string_view taskId) const override;
    [[nodiscard]] Tarnwick::Common::Option<int32_t> GetLevelUpTaskUnlockLevel(
        std::string_view taskId) const override;
    [[nodiscard]] std::vector<std::string> GetBlockerTasks(std::string_view taskId) const override;
    [[nodiscard]] std::vector<std::string> GetActiveTasks() const override;
    void AcceptTaskChain(std::string_view chainId) override;

    // ITaskManager. The task completion event and the completable tasks exist only with a registered
    // manager; asking for them earlier is a programming error (std::logic_error).
    [[nodiscard]] Platform::Event<std::string>& TaskCompleted() override;
    [[nodiscard]] const CompletableTaskList& CompletableTasks() const override;
    TaskPtr CompleteTask(std::string_view taskId, bool removeItems) override;
    // Refused, naming why, until the manager has registered.
    TaskCompletionResult CompleteAndGrant(const TaskPtr& task, bool removeItems) override;
    void StartTask(std::string_view taskId) override;
    void DeleteTask(std::string_view taskId) override;
    void DeleteAllTasks(const TaskPredicate& predicate) override;
    [[nodiscard]] bool ContainsTask(const TaskPredicate& predicate) const override;
    void DeleteTasksOfType(std::string_view chainName) override;
    [[nodiscard]] bool IsTaskChainStarted(std::string_view chainName) const override;
    bool CheckIfTaskComplete(const TaskPtr& task, bool updateVisual) override;
    [[nodiscard]] std::vector<std::string> MatchedItemIds(const TaskPtr& task) override;
    [[nodiscard]] TaskPtr GetNextLevelTask(const TaskPtr& task) const override;
    [[nodiscard]] std::vector<std::string> GetRequiredItems() const override;
    Platform::Async::Task<> RewardResources(TaskPtr task, Platform::Engine::Vector3 position) override;
    [[nodiscard]] bool AreTasksLoaded() const override;
    // Retires the task (straight in the save until the manager has loaded) and tells the task list.
    void RemoveTask(std::string_view taskId) override;
    [[nodiscard]] bool IsTaskVisible(std::string_view taskId) const override;
    void SkipVisualProgressionTasks() override;
    void Register(std::shared_ptr<ITaskStartController> startController) override;
    void Unregister(const std::shared_ptr<ITaskStartController>& startController) override;
    // Without a registered manager: no check, no tasks, no picture, no check marks.
    void CheckAllTasks() override;
    [[nodiscard]] bool DoesItemHelpInTask(const Data::ItemData& target) const override;
    [[nodiscard]] bool IsItemUsedInTask(const Data::ItemData& itemData) const override;
    [[nodiscard]] Platform::Event<const TaskData&, int32_t>& CheckMarkActivated() override;
    [[nodiscard]] std::vector<TaskPtr> ActiveTasks() const override;
    [[nodiscard]] std::vector<TaskPtr> GetActiveNormalTasks() const override;
    [[nodiscard]] TaskPtr GetFirstNormalTask() const override;
    [[nodiscard]] std::vector<TaskPtr> GetInfoBarVisibleTaskData() const override;
    [[nodiscard]] bool NonstartedTasksExist() const override;
    [[nodiscard]] bool IsOnVisualTask() const override;
    [[nodiscard]] Tarnwick::Common::Option<Platform::Engine::GameObject*> GetVisualTemplate(
        std::string_view chainName) const override;
    [[nodiscard]] std::pair<int32_t, int32_t> GetCompletedAndAll(std::string_view chainName) const override;

private:
    [[nodiscard]] std::shared_ptr<const GameSave::IReadOnlyTaskSave> TaskSave() const;
    [[nodiscard]] ITaskManager& RequireManager(const char* member) const;
    void OnPlayerLevelUp(const PlayerLevel::PlayerLevelUpSignal& signal);
    void OnTaskDiscarded(const TaskDiscardedSignal& signal);

    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<const TaskSettingsAggregate> taskSettingsAggregate_;
    std::shared_ptr<const PlayerLevel::PlayerLevelTable> playerLevelConfig_;
    ITaskManager* taskManager_ = nullptr;
    // Handed out while no manager is registered; never raised.
    Platform::Event<const TaskData&, int32_t> noCheckMarks_;
    Platform::Subscription levelUpSubscription_;
    Platform::Subscription discardSubscription_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
