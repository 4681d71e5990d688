/*
 * Declares the controller that stands between the notification handlers, the manager and the
 * platform's registration. Handlers add themselves to a list of plain pointers, and
 * ScheduleNotifications walks that list and passes the manager to them. The collaborators are
 * shared and required, and the object cannot be copied. Initialize comes before Dispose, and the
 * flag behind them makes an early or repeated Dispose harmless.
 */
#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Messaging/INotificationController.h"

namespace Tarnwick::Quillmoor::PlayerLoop {
// Forward declarations are enough for the shared pointers below; the source file includes the full
// interfaces that it calls.
class IUpdateEngineEventMediator;
}
namespace Tarnwick::Quillmoor::FirebaseCloudMessaging {
class IFirebaseCloudMessagingController;
}
namespace Tarnwick::Quillmoor::UI {
class IUIAnalyticsController;
}

namespace Tarnwick::Quillmoor::Messaging {

class IGameNotificationsManager;
class IGameNotificationsPlatform;

// Ties the notifications manager into the game: it ticks the manager every frame, lets the handlers
// queue their notifications when the game loses focus, and registers for notifications at start-up.
class NotificationController final : public INotificationController,
                                     public Platform::Di::IInitializable,
                                     public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<INotificationController>;
    using Inject = Platform::Di::Inject<IGameNotificationsManager, PlayerLoop::IUpdateEngineEventMediator,
                                        FirebaseCloudMessaging::IFirebaseCloudMessagingController,
                                        UI::IUIAnalyticsController, IGameNotificationsPlatform>;

    // Throws std::invalid_argument when one of the five collaborators is null.
    NotificationController(std::shared_ptr<IGameNotificationsManager> manager,
                           std::shared_ptr<PlayerLoop::IUpdateEngineEventMediator> updateEngineEventMediator,
                           std::shared_ptr<FirebaseCloudMessaging::IFirebaseCloudMessagingController>
                               firebaseCloudMessagingController,
                           std::shared_ptr<UI::IUIAnalyticsController> uiAnalyticsController,
                           std::shared_ptr<IGameNotificationsPlatform> gameNotificationsPlatform);
    ~NotificationController() override;
    NotificationController(const NotificationController&) = delete;
    NotificationController& operator=(const NotificationController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Handlers run in the order of registration. One that registers during the walk waits for the
    // next call.
    void ScheduleNotifications() override;
    // Adds an entry on each call without looking for an earlier one, so a handler registers once.
    void RegisterNotificationHandler(INotificationHandler& handler) override;
    void UnregisterNotificationHandler(INotificationHandler& handler) override;
    // The two analytics subscriptions live in the coroutine's frame and so last across both
    // awaited steps.
    Platform::Async::Task<> RegisterForNotifications(Platform::Async::CancellationToken ct) override;

    [[nodiscard]] std::size_t HandlerCount() const { return handlers_.size(); }

private:
    // Not owned: a handler unregisters before it goes.
    std::vector<INotificationHandler*> handlers_;
    std::shared_ptr<IGameNotificationsManager> manager_;
    std::shared_ptr<PlayerLoop::IUpdateEngineEventMediator> updateEngineEventMediator_;
    std::shared_ptr<FirebaseCloudMessaging::IFirebaseCloudMessagingController>
        firebaseCloudMessagingController_;
    std::shared_ptr<UI::IUIAnalyticsController> uiAnalyticsController_;
    std::shared_ptr<IGameNotificationsPlatform> gameNotificationsPlatform_;
    // Holds the update subscription from Initialize until Dispose.
    Platform::Subscription tick_;
    // Set last in Initialize, so it stays false if a step there throws.
    bool initialized_ = false;
};

}  // namespace Tarnwick::Quillmoor::Messaging
