/*
 * Runs the notifications manager and calls the registered handlers. Initialize starts the manager
 * and then the tick, and Dispose stops them in the opposite order. ScheduleNotifications lets the
 * handlers queue into the manager, then tells it that the game goes to the background.
 * Registration is a separate path that asks the platform first and cloud messaging second.
 */
#include "Quillmoor/Messaging/NotificationController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/FirebaseCloudMessaging/IFirebaseCloudMessagingController.h"
#include "Quillmoor/Messaging/IGameNotificationsManager.h"
#include "Quillmoor/Messaging/IGameNotificationsPlatform.h"
#include "Quillmoor/Messaging/INotificationHandler.h"
#include "Quillmoor/PlayerLoop/IUpdateEngineEventMediator.h"
#include "Quillmoor/UI/Core/IUIAnalyticsController.h"

namespace Tarnwick::Quillmoor::Messaging {

NotificationController::NotificationController(
    std::shared_ptr<IGameNotificationsManager> manager,
    std::shared_ptr<PlayerLoop::IUpdateEngineEventMediator> updateEngineEventMediator,
    std::shared_ptr<FirebaseCloudMessaging::IFirebaseCloudMessagingController>
        firebaseCloudMessagingController,
    std::shared_ptr<UI::IUIAnalyticsController> uiAnalyticsController,
    std::shared_ptr<IGameNotificationsPlatform> gameNotificationsPlatform)
    : manager_(std::move(manager)),
      updateEngineEventMediator_(std::move(updateEngineEventMediator)),
      firebaseCloudMessagingController_(std::move(firebaseCloudMessagingController)),
      uiAnalyticsController_(std::move(uiAnalyticsController)),
      gameNotificationsPlatform_(std::move(gameNotificationsPlatform)) {
    // Checks the members, because the moves above have emptied the parameters.
    if (!manager_ || !updateEngineEventMediator_ || !firebaseCloudMessagingController_ ||
        !uiAnalyticsController_ || !gameNotificationsPlatform_) {
        throw std::invalid_argument("NotificationController: a collaborator is missing");
    }
}

NotificationController::~NotificationController() = default;

void NotificationController::Initialize() {
    manager_->Initialize();
    // The manager is initialised before a tick can reach it. The callback holds its own share of
    // the manager and does not touch this controller.
    tick_ = updateEngineEventMediator_->OnUpdate().Subscribe([manager = manager_] { manager->Tick(); });
    initialized_ = true;
}

void NotificationController::Dispose() {
    // Clearing the flag while reading it turns a second call, or one without Initialize, into a
    // no-op.
    if (!std::exchange(initialized_, false)) {
        return;
    }
    // Ends the ticks first, so that none reaches a manager already disposed.
    tick_.Dispose();
    manager_->Dispose();
}

void NotificationController::ScheduleNotifications() {
    // A handler may unregister while it runs; walk a copy.
    const std::vector<INotificationHandler*> handlers = handlers_;
    for (INotificationHandler* handler : handlers) {
        // If A, B and C are registered and A unregisters B, the copy still lists B. This search
        // then fails and B's pointer is not used.
        if (std::find(handlers_.begin(), handlers_.end(), handler) == handlers_.end()) {
            continue;
        }
        // A handler that throws is logged and passed over, so the later handlers and OnBackground
        // still run.
        try {
            handler->ScheduleNotifications(*manager_);
        } catch (const std::exception& exception) {
            TWDebug::LogException(exception);
        } catch (...) {
            TWDebug::LogException(std::current_exception());
        }
    }
    manager_->OnBackground();
}

void NotificationController::RegisterNotificationHandler(INotificationHandler& handler) {
    handlers_.push_back(&handler);
}

void NotificationController::UnregisterNotificationHandler(INotificationHandler& handler) {
    // A handler that is not in the list is ignored.
    const auto found = std::find(handlers_.begin(), handlers_.end(), &handler);
    if (found != handlers_.end()) {
        handlers_.erase(found);
    }
}

Platform::Async::Task<> NotificationController::RegisterForNotifications(
    Platform::Async::CancellationToken ct) {
    // The subscriptions end with this call, also when a step fails.
    const auto analytics = uiAnalyticsController_;
    // Both subscriptions are made before the request starts, so the prompt and its answer are
    // reported to analytics.
    const Platform::Subscription prompt = gameNotificationsPlatform_->PreRegisterForNotification().Subscribe(
        [analytics] { analytics->SendAllowNotificationsPrompt(); });
    const Platform::Subscription answer = gameNotificationsPlatform_->PostRegisterForNotification().Subscribe(
        [analytics](bool granted) { analytics->SendAllowNotificationsPromptResult(granted); });
    co_await gameNotificationsPlatform_->RegisterForNotifications(ct);
    // Reached only when the platform step has finished without throwing.
    co_await firebaseCloudMessagingController_->Register(ct);
}

}  // namespace Tarnwick::Quillmoor::Messaging
