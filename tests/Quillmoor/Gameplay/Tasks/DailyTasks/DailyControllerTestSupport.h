#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Quillmoor/DailyTasks/DailyTaskController.h"
#include "Quillmoor/DailyTasks/IDailyTaskViewController.h"
#include "Quillmoor/Gameplay/Tasks/ActiveTaskRemovedSignal.h"
#include "Quillmoor/Gameplay/Tasks/DailyTaskCompleteButtonPressSignal.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskFactory.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTestSupport.h"
#include "Quillmoor/Gameplay/Tasks/TaskDiscardedSignal.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/PlayerResources/Rewards/IPlayerRewardManager.h"
#include "Support/NullTaskManager.h"
#include "Support/RecordingHaptics.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks::Testing {

using Rewards = PlayerResources::Rewards::PlayerRewardDefinition::Rewards;
using RewardKind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

// The scene's task manager as the daily controller uses it: every call is written to `events`; a
// completion counts the daily part as the real one does and pays the task's coins and experience.
class RecordingDailyTaskManager final : public Platform::Testing::NullTaskManager {
public:
    RecordingDailyTaskManager(std::vector<std::string>& events, std::shared_ptr<TaskController> controller)
        : events_(events), controller_(std::move(controller)) {}

    void StartTask(std::string_view taskId) override { events_.push_back("start " + std::string(taskId)); }
    void DeleteTasksOfType(std::string_view chainName) override {
        events_.push_back("discard chain " + std::string(chainName));
    }
    // Writes what would be deleted but removes nothing, so the active tasks stay as they are. A
    // task without a configuration is skipped, because the predicate needs one to judge.
    void DeleteAllTasks(const TaskPredicate& predicate) override {
        for (const auto& id : controller_->GetActiveTasks()) {
            if (const auto task = settings->GetTaskConfig(id).GetOrElse(nullptr); task && predicate(*task)) {
                events_.push_back("delete " + id);
            }
        }
    }
    // The answer is whatever the test has put into `ready`, for any task.
    bool CheckIfTaskComplete(const TaskPtr& /*task*/, bool /*updateVisual*/) override { return ready; }
    TaskCompletionResult CompleteAndGrant(const TaskPtr& task, bool removeItems) override {
        events_.push_back("complete " + task->GetId() + (removeItems ? " removing items" : ""));
        // Runs before the result is returned, so what the daily controller does here appears after
        // the "complete" line and before the caller sees the rewards.
        if (onDailyPart) {
            onDailyPart();
        }
        TaskCompletionResult result;
        // Reports success even when `ready` is false: a test that needs a refusal has to rely on
        // the check above.
        result.Completed = true;
        // The coins come first and the experience second. Both are listed even when their amount
        // is 0.
        result.Rewards = {{"", task->RewardCoins, RewardKind::Money},
                          {"", task->RewardExperience, RewardKind::Exp}};
        return result;
    }

    // Has to be set before DeleteAllTasks() meets an active task, since it is used there without a
    // check.
    std::shared_ptr<TaskSettingsAggregate> settings;
    bool ready = true;
    // May stay empty, in which case a completion counts no daily part.
    std::function<void()> onDailyPart;

private:
    std::vector<std::string>& events_;
    std::shared_ptr<TaskController> controller_;
};

// Both ways of paying end in Record(), so the list does not show which one was used.
class RecordingRewardManager final : public PlayerResources::IPlayerRewardManager {
public:
    explicit RecordingRewardManager(std::vector<std::string>& events) : events_(events) {}
    void ApplyReward(const Reward& reward, std::string reason) override { Record(reward, reason); }
    Platform::Async::Task<> ApplyRewardAsync(Reward reward, std::string reason) override {
        Record(reward, reason);
        // Already complete on return, so a caller that awaits it has nothing to wait for.
        return Platform::Async::Task<>::CompletedTask();
    }
    Rewards applied;

private:
    void Record(const Reward& reward, const std::string& reason) {
        applied.push_back(reward);
        // An item "wood" with amount 5 and reason "daily" gives "apply wood 5 for daily". Without
        // an item two spaces follow "apply", which expected lines must repeat.
        events_.push_back("apply " + reward.ItemData + " " + std::to_string(reward.ResourceAmount) + " for " +
                          reason);
    }
    std::vector<std::string>& events_;
};

// The panel: a task's presentation waits until `ReleaseTask()` when `holdTasks` is set.
class RecordingDailyView final : public Quillmoor::DailyTasks::IDailyTaskViewController {
public:
    explicit RecordingDailyView(std::vector<std::string>& events) : events_(events) {}
    Platform::Async::Task<> PartTaskCompleted(std::string dailyTaskId, std::string taskId) override {
        // Written before the task is held, so a test can see that the presentation has begun while
        // it is still waiting.
        events_.push_back("present " + dailyTaskId + " " + taskId);
        if (!holdTasks) {
            return Platform::Async::Task<>::CompletedTask();
        }
        // Each held part gets a fresh source. ReleaseTask() reaches only the newest, so release
        // one part before the next is presented.
        held_ = Platform::Async::TaskCompletionSource<>();
        return held_->GetTask();
    }
    // Never held, even with `holdTasks` set, and the cancellation token is ignored.
    Platform::Async::Task<> DailyTaskCompleted(Rewards rewards,
                                               Platform::Async::CancellationToken /*ct*/) override {
        events_.push_back("present chain");
        shownRewards = std::move(rewards);
        return Platform::Async::Task<>::CompletedTask();
    }
    // A fixed place, so anything that starts from the panel has a known origin.
    [[nodiscard]] Platform::Engine::Vector3 GetTaskUIPosition() const override { return {540, 960, 0}; }
    void ReleaseTask() {
        // Does nothing when no part has been held yet.
        if (held_) {
            held_->TrySetResult();
        }
    }
    bool holdTasks = false;
    // Empty until the chain is presented, which tells "not shown" apart from "shown without
    // rewards".
    std::optional<Rewards> shownRewards;

private:
    std::vector<std::string>& events_;
    std::optional<Platform::Async::TaskCompletionSource<>> held_;
};

using RecordingHaptics = ::Tarnwick::Quillmoor::Testing::RecordingHaptics;

// Only the completion of a daily task leaves a line. The other calls are silent, so ordinary tasks
// do not add to the expected lists.
class RecordingDailyAnalytics final : public ITasksAnalyticsController {
public:
    explicit RecordingDailyAnalytics(std::vector<std::string>& events) : events_(events) {}
    void SendTaskStarted(const TaskData& /*taskData*/) override {}
    void SendTaskCompleted(const TaskData& /*taskData*/) override {}
    void SendTaskVisualProgressionTapped(const TaskData& /*taskData*/) override {}
    void SendDailyTaskCompleted(std::string_view id) override {
        events_.push_back("event " + std::string(id));
    }

private:
    std::vector<std::string>& events_;
};

// The daily controller over the daily world: the real task controller on the same save, a recording task
// manager, reward manager, panel, haptics and analytics, all writing to one list of events in order.
class DailyControllerWorld : public DailyWorld {
public:
    explicit DailyControllerWorld(std::vector<std::shared_ptr<const IDailyTaskDataConfig>> chains,
                                  const std::string& taskSave = R"({"Tasks":[]})")
        : DailyWorld(std::move(chains), taskSave) {
        container_ = Platform::Di::Container::Create();
        container_->Install<Platform::Di::SignalBusInstaller>();
        // The signals are declared before anything subscribes to them or gets the bus.
        container_->DeclareSignal<PlayerLevel::PlayerLevelUpSignal>();
        container_->DeclareSignal<TaskDiscardedSignal>();
        container_->DeclareSignal<ActiveTaskRemovedSignal>();
        container_->DeclareSignal<DailyTaskCompleteButtonPressSignal>();
        bus = container_->Resolve<Platform::Di::SignalBus>();
        discarded_ = bus->Subscribe<TaskDiscardedSignal>(
            [this](const TaskDiscardedSignal& signal) { events.push_back("discarded " + signal.id()); });
        taskController = std::make_shared<TaskController>(bus, saves, settings, levelTable);
        // Initialised before the daily controller is built, which receives it ready for use.
        taskController->Initialize();
        manager = std::make_shared<RecordingDailyTaskManager>(events, taskController);
        // The manager takes its settings as a field, so this belongs before the controller's first
        // call to it.
        manager->settings = settings;
        // Takes the token of `lifetime`, so a test can cancel the controller's pending work
        // through that source.
        controller = std::make_shared<Quillmoor::DailyTasks::DailyTaskController>(
            std::make_shared<DailyTaskFactory>(clock), aggregate, bus, analytics, settings, taskController,
            manager, rewards, view, saves,
            std::make_shared<Platform::Async::CancellationToken>(lifetime.Token()), haptics);
        // Set only now because it calls the controller. It captures a plain `this`, so manager and
        // controller do not keep each other alive through it.
        manager->onDailyPart = [this] { controller->CompleteCurrentDailyTaskPart(); };
        // Lets a test press the button by firing the signal, in place of calling the handler
        // itself.
        pressed_ = bus->Subscribe<DailyTaskCompleteButtonPressSignal>(
            [this](const DailyTaskCompleteButtonPressSignal& signal) {
                controller->DailyTaskCompleteButtonPressSignalHandler(signal);
            });
    }

    // The chain records of the save, as JSON.
    [[nodiscard]] Platform::Json::JsonValue Chains() const {
        // Reads the text that the save gives out, so it shows what was really stored. Without any
        // chains the result is an empty array, which a test can count or loop over without a
        // special case.
        const auto json = Platform::Json::JsonValue::parse(saves->SubSaveJson("taskSave"));
        return json.is_object() && json.contains("TaskChains") ? json["TaskChains"]
                                                               : Platform::Json::JsonValue::array();
    }

    std::vector<std::string> events;
    // An empty table: no player levels are configured in this world.
    std::shared_ptr<PlayerLevel::PlayerLevelTable> levelTable =
        std::make_shared<PlayerLevel::PlayerLevelTable>(
            std::vector<std::shared_ptr<const PlayerLevel::IPlayerLevelConfig>>{});
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::shared_ptr<TaskController> taskController;
    std::shared_ptr<RecordingDailyTaskManager> manager;
    std::shared_ptr<RecordingRewardManager> rewards = std::make_shared<RecordingRewardManager>(events);
    std::shared_ptr<RecordingDailyView> view = std::make_shared<RecordingDailyView>(events);
    // Built without the list, so haptics have no lines in the common order.
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    std::shared_ptr<RecordingDailyAnalytics> analytics = std::make_shared<RecordingDailyAnalytics>(events);
    Platform::Async::CancellationTokenSource lifetime;
    std::shared_ptr<Quillmoor::DailyTasks::DailyTaskController> controller;

private:
    // Holds on to the container that the bus came from for as long as the world exists.
    std::shared_ptr<Platform::Di::Container> container_;
    // The subscriptions are the last members and so are destroyed first, while the list and the
    // controller that their callbacks use still exist.
    Platform::Subscription discarded_;
    Platform::Subscription pressed_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks::Testing
