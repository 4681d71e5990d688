/*
 * Provides a task manager whose commands do nothing and whose queries return fixed values. The
 * exceptions are the two events and the completable collection, which are real objects owned here
 * and handed out by reference. A test can subscribe code through the interface and then drive it
 * through the public members. No method here raises the events or changes the collection, so
 * anything that happens on them comes from the test or a derived fake.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Reactive/ReactiveCollection.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"

namespace Platform::Testing {

// A task manager with no tasks: every question answers no, none or nothing. Fakes override what they use.
// Header-only: it needs the game library, which only the game's tests link.
class NullTaskManager : public Tarnwick::Quillmoor::Gameplay::Tasks::ITaskManager {
public:
    [[nodiscard]] Event<std::string>& TaskCompleted() override { return taskCompleted; }
    [[nodiscard]] const CompletableTaskList& CompletableTasks() const override { return completable; }
    // Null means no task was completed, and TaskCompleted is not raised. A test that needs the
    // notification raises it through the member.
    TaskPtr CompleteTask(std::string_view /*taskId*/, bool /*removeItems*/) override { return nullptr; }
    Tarnwick::Quillmoor::Gameplay::Tasks::TaskCompletionResult CompleteAndGrant(
        const TaskPtr& /*task*/, bool /*removeItems*/) override {
        return {};
    }
    void StartTask(std::string_view /*taskId*/) override {}
    void DeleteTask(std::string_view /*taskId*/) override {}
    void DeleteAllTasks(const TaskPredicate& /*predicate*/) override {}
    // The predicate is not called, here or in the deletion above.
    [[nodiscard]] bool ContainsTask(const TaskPredicate& /*predicate*/) const override { return false; }
    void DeleteTasksOfType(std::string_view /*chainName*/) override {}
    [[nodiscard]] bool IsTaskChainStarted(std::string_view /*chainName*/) const override { return false; }
    // Leaves the check mark event alone, even when a visual update is requested.
    bool CheckIfTaskComplete(const TaskPtr& /*task*/, bool /*updateVisual*/) override { return false; }
    [[nodiscard]] TaskPtr GetNextLevelTask(const TaskPtr& /*task*/) const override { return nullptr; }
    [[nodiscard]] std::vector<std::string> GetRequiredItems() const override { return {}; }
    // The returned task is already complete, so an awaiting caller goes on without needing a
    // frame.
    Async::Task<> RewardResources(TaskPtr /*task*/, Engine::Vector3 /*position*/) override {
        return Async::Task<>::CompletedTask();
    }
    // Stays false, so code that waits for loading keeps waiting unless a fake overrides this.
    [[nodiscard]] bool AreTasksLoaded() const override { return false; }
    void RemoveTask(std::string_view /*taskId*/) override {}
    [[nodiscard]] bool IsTaskVisible(std::string_view /*taskId*/) const override { return false; }
    void SkipVisualProgressionTasks() override {}
    // The controller is not stored, so registering does not extend its lifetime and Unregister has
    // nothing to undo.
    void Register(
        std::shared_ptr<Tarnwick::Quillmoor::Gameplay::Tasks::ITaskStartController> /*c*/) override {}
    void Unregister(
        const std::shared_ptr<Tarnwick::Quillmoor::Gameplay::Tasks::ITaskStartController>& /*c*/) override {}
    void CheckAllTasks() override {}
    [[nodiscard]] bool DoesItemHelpInTask(
        const Tarnwick::Quillmoor::Gameplay::Data::ItemData& /*i*/) const override {
        return false;
    }
    [[nodiscard]] bool IsItemUsedInTask(
        const Tarnwick::Quillmoor::Gameplay::Data::ItemData& /*i*/) const override {
        return false;
    }
    [[nodiscard]] Event<const Tarnwick::Quillmoor::Gameplay::Tasks::TaskData&, int32_t>& CheckMarkActivated()
        override {
        return checkMarks;
    }
    // Not linked to the completable collection: adding a task there leaves this list empty.
    [[nodiscard]] std::vector<TaskPtr> ActiveTasks() const override { return {}; }
    [[nodiscard]] std::vector<TaskPtr> GetActiveNormalTasks() const override { return {}; }
    [[nodiscard]] TaskPtr GetFirstNormalTask() const override { return nullptr; }
    [[nodiscard]] std::vector<TaskPtr> GetInfoBarVisibleTaskData() const override { return {}; }
    [[nodiscard]] bool NonstartedTasksExist() const override { return false; }
    [[nodiscard]] bool IsOnVisualTask() const override { return false; }
    [[nodiscard]] Tarnwick::Common::Option<Engine::GameObject*> GetVisualTemplate(
        std::string_view /*chainName*/) const override {
        return Tarnwick::Common::Option<Engine::GameObject*>::None();
    }
    // Both counts are 0, so a caller computing a ratio must handle a zero total.
    [[nodiscard]] std::pair<int32_t, int32_t> GetCompletedAndAll(
        std::string_view /*chainName*/) const override {
        return {};
    }

    // Public so that tests can reach them directly. The accessors return references to these
    // members, so the manager must outlive whoever keeps one.
    Event<std::string> taskCompleted;
    Event<const Tarnwick::Quillmoor::Gameplay::Tasks::TaskData&, int32_t> checkMarks;
    // Changes made here are seen through CompletableTasks(), which gives callers a const view of
    // this same object.
    Reactive::ReactiveCollection<std::shared_ptr<const Tarnwick::Quillmoor::Gameplay::Tasks::ITaskData>>
        completable;
};

}  // namespace Platform::Testing
