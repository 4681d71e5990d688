#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Reactive/IReadOnlyReactiveCollection.h"
#include "Quillmoor/Gameplay/Tasks/TaskCompletionResult.h"

namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class ITaskData;
class ITaskStartController;
class TaskData;

// The running tasks: starting, checking against the board, completing and retiring them.
class ITaskManager {
public:
    using TaskPtr = std::shared_ptr<TaskData>;
    using TaskPredicate = std::function<bool(const TaskData&)>;
    using CompletableTaskList =
        Platform::Reactive::IReadOnlyReactiveCollection<std::shared_ptr<const ITaskData>>;

    virtual ~ITaskManager() = default;

    // Raised with the task's id after each completion.
    [[nodiscard]] virtual Platform::Event<std::string>& TaskCompleted() = 0;
    // The active tasks that are ready to complete now.
    [[nodiscard]] virtual const CompletableTaskList& CompletableTasks() const = 0;
    // The task started as the chain's follow-on, or null. Pays none of the task's coins, experience or
    // resources.
    virtual TaskPtr CompleteTask(std::string_view taskId, bool removeItems) = 0;
    // Completes the task and pays all its rewards at once, in one step before anything is shown; refused,
    // with nothing changed, when the board (with `removeItems`) or the coins fall short.
    virtual TaskCompletionResult CompleteAndGrant(const TaskPtr& task, bool removeItems) = 0;
    virtual void StartTask(std::string_view taskId) = 0;
    virtual void DeleteTask(std::string_view taskId) = 0;
    virtual void DeleteAllTasks(const TaskPredicate& predicate) = 0;
    [[nodiscard]] virtual bool ContainsTask(const TaskPredicate& predicate) const = 0;
    // Retires every task of the chain and takes back its acceptance.
    virtual void DeleteTasksOfType(std::string_view chainName) = 0;
    [[nodiscard]] virtual bool IsTaskChainStarted(std::string_view chainName) const = 0;
    // Whether the board holds what the task wants and the player the coins; false for a null task.
    virtual bool CheckIfTaskComplete(const TaskPtr& task, bool updateVisual) = 0;
    // The ids of the board items that satisfy the task's wanted entries, one item per entry found, without
    // touching the board's visuals; none where no board is.
    [[nodiscard]] virtual std::vector<std::string> MatchedItemIds(const TaskPtr& /*task*/) { return {}; }
    // The next level of the task's chain, or null.
    [[nodiscard]] virtual TaskPtr GetNextLevelTask(const TaskPtr& task) const = 0;
    // The item ids wanted by the running tasks, task by task, repeats kept.
    [[nodiscard]] virtual std::vector<std::string> GetRequiredItems() const = 0;
    // Pays the task's coins, experience and resources with their flying effects from `position`.
    virtual Platform::Async::Task<> RewardResources(TaskPtr task, Platform::Engine::Vector3 position) = 0;
    [[nodiscard]] virtual bool AreTasksLoaded() const = 0;
    virtual void RemoveTask(std::string_view taskId) = 0;
    // Some active task has exactly this id.
    [[nodiscard]] virtual bool IsTaskVisible(std::string_view taskId) const = 0;
    // The cheat panel's shortcut past the renovation reveals; it does nothing yet.
    virtual void SkipVisualProgressionTasks() = 0;
    virtual void Register(std::shared_ptr<ITaskStartController> startController) = 0;
    // Removes its first registration.
    virtual void Unregister(const std::shared_ptr<ITaskStartController>& startController) = 0;

    // What the board, the main screen and the task screens ask of the running tasks.
    // The refresh after every board change: check marks, completable tasks, badges, tutorial and task panel.
    // May throw (the board logs it).
    virtual void CheckAllTasks() = 0;
    // Some active task wants an item of this one's chain at its level or above.
    [[nodiscard]] virtual bool DoesItemHelpInTask(const Data::ItemData& target) const = 0;
    // A task that can use it now wants this board item (the cell shows its ready-for-task mark).
    [[nodiscard]] virtual bool IsItemUsedInTask(const Data::ItemData& itemData) const = 0;
    // Raised for each wanted slot of a task found on the board while matching with visuals.
    [[nodiscard]] virtual Platform::Event<const TaskData&, int32_t>& CheckMarkActivated() = 0;
    // The definitions of the active records in save order.
    [[nodiscard]] virtual std::vector<TaskPtr> ActiveTasks() const = 0;
    // Active story tasks: chain kind `Task` and not part of a daily chain.
    [[nodiscard]] virtual std::vector<TaskPtr> GetActiveNormalTasks() const = 0;
    [[nodiscard]] virtual TaskPtr GetFirstNormalTask() const = 0;
    // What the main screen's task panel may show.
    [[nodiscard]] virtual std::vector<TaskPtr> GetInfoBarVisibleTaskData() const = 0;
    // Some story task belongs to a chain the player has not accepted.
    [[nodiscard]] virtual bool NonstartedTasksExist() const = 0;
    // The first story task's chain has an older renovation picture.
    [[nodiscard]] virtual bool IsOnVisualTask() const = 0;
    // The chain's older renovation picture, if it has one.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::Engine::GameObject*> GetVisualTemplate(
        std::string_view chainName) const = 0;
    // (completed, all) over the chain's definitions.
    [[nodiscard]] virtual std::pair<int32_t, int32_t> GetCompletedAndAll(
        std::string_view chainName) const = 0;

protected:
    ITaskManager() = default;
    ITaskManager(const ITaskManager&) = default;
    ITaskManager& operator=(const ITaskManager&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
