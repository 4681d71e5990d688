#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Tasks/UI/TasksButtonPresenter.h"
#include "Quillmoor/UI/Common/NotificationWithCountPresenter.h"
#include "Quillmoor/UI/INotificationHandler.h"

namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskManager;
class TimeTaskAggregate;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}

namespace Tarnwick::Quillmoor::UI {

// The task badges of the town view, the shipments button's lock and the daily tasks' count, recounted
// whenever the tasks change. Lives on the meta view beside the task screen.
class NotificationHandler : public Platform::Engine::Component, public INotificationHandler {
public:
    // What the last update worked out, whether or not the badges it drives are placed.
    struct Badges {
        int32_t tasksButtonCount = 0;
        bool tasksButtonNotStarted = false;
        int32_t shipmentsCount = 0;
        bool shipmentsCollectable = false;
        int32_t taskListCount = 0;
        bool taskListNotAccepted = false;
        // Without a shipment track the shipments stay locked and no level is shown.
        bool hasShipmentTrack = false;
        int32_t shipmentsUnlockLevel = 0;
        bool shipmentsUnlocked = false;
        int32_t dailyCompleteCount = 0;
    };

    static NotificationHandler* instance;

    // Each badge is optional: one not placed is skipped.
    Platform::Engine::ObjectRef<NotificationPresenter> TaskPopupDeliveryTasksNotAcceptedNotification;
    Platform::Engine::ObjectRef<NotificationWithCountPresenter> TaskPopupDeliveryTaskCompletableNotification;
    Platform::Engine::ObjectRef<NotificationPresenter> ShipmentsTasksNotAcceptedNotification;
    Platform::Engine::ObjectRef<NotificationWithCountPresenter> ShipmentsTaskCompletableNotification;
    Platform::Engine::ObjectRef<Platform::Ui::Button> timeTaskOpenButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> timeTaskUnlockLevelText;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> timeTaskLockObj;
    Platform::Engine::ObjectRef<Gameplay::Tasks::UI::TasksButtonPresenter> TasksButtonPresenter;

    void Setup(std::shared_ptr<Gameplay::Tasks::TimeTaskAggregate> timeTaskAggregate,
               std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
               std::shared_ptr<Platform::Di::SignalBus> signalBus,
               std::shared_ptr<Gameplay::Tasks::TaskManager> taskManager);
    // The shipments come with their own feature; without them every shipment count is 0 and they stay locked.
    using InjectMethod =
        Platform::Di::InjectMethod<&NotificationHandler::Setup,
                                   Platform::Di::Optional<Gameplay::Tasks::TimeTaskAggregate>,
                                   PlayerLevel::IPlayerLevelAggregate, Platform::Di::SignalBus,
                                   Platform::Di::Optional<Gameplay::Tasks::TaskManager>>;

    // Recounts every badge and tells the events button the daily count. Nothing before the set-up.
    void UpdateNotifications() override;

    [[nodiscard]] const Badges& LastBadges() const { return badges_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyBadges() const;

    std::shared_ptr<Gameplay::Tasks::TimeTaskAggregate> timeTaskAggregate_;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<Gameplay::Tasks::TaskManager> taskManager_;
    Badges badges_;
};

}  // namespace Tarnwick::Quillmoor::UI
