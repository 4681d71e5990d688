/*
 * Turns the state of the player's tasks into badge counts, flags and a shipments lock, then shows
 * them on the widgets. UpdateNotifications works out a complete Badges value, announces the daily
 * count on the signal bus, stores the value and calls ApplyBadges, which only reads what was
 * stored. Setup has to run first, because without a task manager an update does nothing. The
 * static instance follows the component's waking and destruction.
 */
#include "Quillmoor/UI/NotificationHandler.h"

#include <string>
#include <utility>
#include <vector>

#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Signals/DailyTaskNotificationUpdateSignal.h"
#include "Quillmoor/Gameplay/Tasks/TaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonPresenter.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/UI/Common/NotificationPresenter.h"
#include "Quillmoor/UI/Common/NotificationWithCountPresenter.h"

namespace Tarnwick::Quillmoor::UI {

NotificationHandler* NotificationHandler::instance = nullptr;

void NotificationHandler::Awake() {
    // The handler that woke last wins.
    instance = this;
}

void NotificationHandler::OnDestroy() {
    // If a new handler wakes before the old one is destroyed, the pointer already names the new
    // one and must survive.
    if (instance == this) {
        instance = nullptr;
    }
}

void NotificationHandler::Setup(std::shared_ptr<Gameplay::Tasks::TimeTaskAggregate> timeTaskAggregate,
                                std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                                std::shared_ptr<Platform::Di::SignalBus> signalBus,
                                std::shared_ptr<Gameplay::Tasks::TaskManager> taskManager) {
    timeTaskAggregate_ = std::move(timeTaskAggregate);
    playerLevelAggregate_ = std::move(playerLevelAggregate);
    signalBus_ = std::move(signalBus);
    taskManager_ = std::move(taskManager);
}

void NotificationHandler::UpdateNotifications() {
    // Returning here also leaves the previous badges untouched.
    if (!taskManager_) {
        return;
    }
    auto& tasks = *taskManager_;
    Badges badges;
    badges.dailyCompleteCount = tasks.DailyCompleted();
    // Fired before badges_ is replaced, so a listener called from here that reads LastBadges()
    // still gets the previous update.
    if (signalBus_) {
        signalBus_->TryFire(Gameplay::Signals::DailyTaskNotificationUpdateSignal(badges.dailyCompleteCount));
    }

    const bool collectable = tasks.CollectableTimeTasksExist();
    const bool notAccepted = tasks.NonstartedTasksExist();
    badges.tasksButtonCount = tasks.TotalCompleted();
    badges.tasksButtonNotStarted = collectable || notAccepted;
    badges.shipmentsCount = tasks.TimeCompleted();
    badges.shipmentsCollectable = collectable;
    // The total includes the shipments, which have a badge of their own: with 5 tasks completed, 2
    // of them shipments, the list shows 3.
    badges.taskListCount = badges.tasksButtonCount - badges.shipmentsCount;
    badges.taskListNotAccepted = notAccepted;

    // Without a shipment track there is no level that opens the shipments.
    const auto levels = timeTaskAggregate_ ? timeTaskAggregate_->GetUnlockLevels() : std::vector<int32_t>{};
    if (!levels.empty()) {
        badges.hasShipmentTrack = true;
        // The first level in the list opens the shipments. Reaching it is enough: with a first
        // level of 8, a player at 8 is unlocked and one at 7 is not. A missing level aggregate
        // keeps them locked.
        badges.shipmentsUnlockLevel = levels.front();
        badges.shipmentsUnlocked =
            playerLevelAggregate_ && playerLevelAggregate_->PlayerLevel() >= badges.shipmentsUnlockLevel;
    }
    badges_ = badges;
    ApplyBadges();
}

// Pushes the stored values out without recounting, testing each reference on its own so that an
// unplaced widget does not stop the others.
void NotificationHandler::ApplyBadges() const {
    if (TaskPopupDeliveryTasksNotAcceptedNotification) {
        TaskPopupDeliveryTasksNotAcceptedNotification->SetNotificationActive(badges_.taskListNotAccepted);
    }
    if (TaskPopupDeliveryTaskCompletableNotification) {
        TaskPopupDeliveryTaskCompletableNotification->SetNotificationCount(badges_.taskListCount);
    }
    if (auto* tasksButton = TasksButtonPresenter.Get()) {
        tasksButton->SetReadyToCompleteCount(badges_.tasksButtonCount);
        tasksButton->SetNotStartedTasksNotificationActive(badges_.tasksButtonNotStarted);
    }
    if (ShipmentsTasksNotAcceptedNotification) {
        ShipmentsTasksNotAcceptedNotification->SetNotificationActive(badges_.shipmentsCollectable);
    }
    if (ShipmentsTaskCompletableNotification) {
        ShipmentsTaskCompletableNotification->SetNotificationCount(badges_.shipmentsCount);
    }
    if (timeTaskOpenButton) {
        timeTaskOpenButton->SetInteractable(badges_.shipmentsUnlocked);
    }
    if (timeTaskLockObj) {
        // The same flag drives the button and the lock, so the lock shows exactly when the button
        // cannot be pressed.
        timeTaskLockObj->SetActive(!badges_.shipmentsUnlocked);
    }
    if (timeTaskUnlockLevelText) {
        // Empty text rather than a misleading 0 when no level applies.
        timeTaskUnlockLevelText->SetText(
            badges_.hasShipmentTrack ? std::to_string(badges_.shipmentsUnlockLevel) : std::string());
    }
}

}  // namespace Tarnwick::Quillmoor::UI
