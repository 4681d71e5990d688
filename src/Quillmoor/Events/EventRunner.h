#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/Subscription.h"
#include "Quillmoor/Events/IEventRunner.h"
#include "Quillmoor/Gameplay/Tasks/ITaskStartController.h"

namespace Platform::Di {
class Container;
class SignalBus;
}  // namespace Platform::Di
namespace Tarnwick::Quillmoor::Board {
class IItemManager;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::GameSave::Events {
class IReadOnlyEventSave;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskCompletionFlowController;
class ITaskController;
class ITaskManager;
class ITaskSettingsAggregate;
class TaskCompletedSignal;
class TaskData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {
class IOverrideableTaskCardPresenterFactory;
}
namespace Tarnwick::Quillmoor::Items {
class IItemAggregate;
class IItemMergeOutputController;
class IItemMergeOutputStrategyOverride;
class IItemSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Items
namespace Tarnwick::Quillmoor::PlayerResources {
class IPlayerRewardManager;
class IResourceManager;
}  // namespace Tarnwick::Quillmoor::PlayerResources
namespace Tarnwick::Quillmoor::VisualProgression {
class TaskPopup;
}

namespace Tarnwick::Quillmoor::Events {

class EventTaskCardPresenterFactory;
class IEventBadgeController;
class IEventConfig;
class IEventViewController;

// One live event in the game, from its start or resumption to its end: its start tasks, rewards, popups
// and badge, its own task cards, its merge overrides, the early end popup of its end condition, and at
// the end the refund of its items. It releases only the hooks it holds, and ends at most once.
// Main thread only.
class EventRunner final : public IEventRunner,
                          public Gameplay::Tasks::ITaskStartController,
                          public std::enable_shared_from_this<EventRunner> {
public:
    static constexpr const char* StartRewardReason = "event_start";

    // What a runner needs of the game context; the scene's objects are null without a main scene.
    struct Dependencies {
        std::shared_ptr<Gameplay::Tasks::UI::IOverrideableTaskCardPresenterFactory> taskCardPresenterFactory;
        std::shared_ptr<EventTaskCardPresenterFactory> eventTaskCardPresenterFactory;
        std::shared_ptr<Gameplay::Tasks::ITaskController> taskController;
        std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager;
        std::shared_ptr<Items::IItemMergeOutputController> itemMergeOutputController;
        Platform::Async::CancellationToken contextToken;
        std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate;
        std::shared_ptr<Items::IItemAggregate> itemAggregate;
        std::shared_ptr<Platform::Di::SignalBus> signalBus;
        std::shared_ptr<Gameplay::Tasks::ITaskCompletionFlowController> taskCompletionFlowController;
        std::shared_ptr<PlayerResources::IPlayerRewardManager> playerRewardManager;
        std::shared_ptr<IEventBadgeController> eventBadgeController;
        std::shared_ptr<Items::IItemMergeOutputStrategyOverride> eventItemMergeOutputStrategy;
        std::shared_ptr<IEventViewController> eventViewController;
        std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate;
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
        std::shared_ptr<PlayerResources::IResourceManager> resourceManager;
        std::shared_ptr<Board::IItemManager> itemManager;
        std::shared_ptr<VisualProgression::TaskPopup> taskPopup;

        // Everything from the container, the scene's objects when they are bound.
        static Dependencies Resolve(Platform::Di::Container& container);
    };

    EventRunner(Dependencies dependencies, std::shared_ptr<const IEventConfig> eventConfig,
                std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventModel);
    ~EventRunner() override;
    EventRunner(const EventRunner&) = delete;
    EventRunner& operator=(const EventRunner&) = delete;

    void HandleEventStarted() override;
    void HandleEventContinued() override;
    void HandleEventCompleted() override;

    // The task's chain is one of the row's "TaskChains".
    [[nodiscard]] static bool IsTaskPartOfEvent(const Gameplay::Tasks::ITaskData& task,
                                                const IEventConfig& eventConfig);
    [[nodiscard]] bool CanHandle(const Gameplay::Tasks::ITaskData& task) const override;
    [[nodiscard]] bool CanStart(const Gameplay::Tasks::ITaskData& task) const override;

    // Takes the row's "RemovedItems" from the boards, the backpack and the gift box and pays their sell
    // price in coins; the coins paid.
    int32_t RemoveEventItems();

private:
    void AttachTaskCompletionListener();
    void RegisterStartController();
    void AddTaskCardOverride();
    void RegisterMergeOutputStrategy();
    void ShowBadge();
    void RemoveTaskCardOverride();
    void RemoveEventTasks();
    void HandleTaskCompletion(const Gameplay::Tasks::TaskCompletedSignal& signal);
    void ReloadBoardViews();

    Dependencies dependencies_;
    std::shared_ptr<const IEventConfig> eventConfig_;
    std::shared_ptr<const GameSave::Events::IReadOnlyEventSave> eventModel_;

    // The hooks this runner holds; an end releases these and nothing else.
    Platform::Subscription taskCompletionSubscription_;
    bool startControllerRegistered_ = false;
    bool taskCardOverrideAdded_ = false;
    bool mergeOutputStrategyRegistered_ = false;
    bool badgeShown_ = false;
    bool completed_ = false;
};

}  // namespace Tarnwick::Quillmoor::Events
