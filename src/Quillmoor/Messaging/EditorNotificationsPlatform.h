/*
 * Stands in for a device's notification service by doing nothing with what it is given.
 * CreateNotification returns real EditorNotification records, so callers can fill them in and the
 * manager can queue them. Scheduling, cancelling and dismissing have empty bodies, and no method
 * here raises the three events it exposes.
 */
#pragma once

#include <memory>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Messaging/EditorNotification.h"
#include "Quillmoor/Messaging/IGameNotificationsPlatformOf.h"

namespace Tarnwick::Quillmoor::Messaging {

// A platform for development machines: it accepts everything and shows nothing.
class EditorNotificationsPlatform final : public IGameNotificationsPlatformOf<EditorNotification> {
public:
    using Interfaces = Platform::Di::Interfaces<IGameNotificationsPlatform,
                                                IGameNotificationsPlatformOf<EditorNotification>>;

    [[nodiscard]] Platform::Event<const std::shared_ptr<IGameNotification>&>& NotificationReceived()
        override {
        return notificationReceived_;
    }
    [[nodiscard]] Platform::Event<>& PreRegisterForNotification() override { return preRegister_; }
    [[nodiscard]] Platform::Event<bool>& PostRegisterForNotification() override { return postRegister_; }

    // Forwards to the typed factory, so both ways of creating a notification yield the same kind
    // of object.
    [[nodiscard]] std::shared_ptr<IGameNotification> CreateNotification() override {
        return CreatePlatformNotification();
    }
    [[nodiscard]] std::shared_ptr<EditorNotification> CreatePlatformNotification() override {
        return std::make_shared<EditorNotification>();
    }
    // Neither overload assigns an id or changes the notification, so Scheduled() still reads false
    // after the call.
    void ScheduleNotification(const std::shared_ptr<IGameNotification>& /*gameNotification*/) override {}
    void ScheduleNotification(const std::shared_ptr<EditorNotification>& /*gameNotification*/) override {}
    void CancelNotification(int32_t /*id*/) override {}
    void DismissNotification(int32_t /*id*/) override {}
    void CancelAllScheduledNotifications() override {}
    void DismissAllDisplayedNotifications() override {}
    void OnForeground() override {}
    void OnBackground() override {}
    // Completes at once with true, without reading the token or raising the events for before and
    // after registration.
    [[nodiscard]] Platform::Async::Task<bool> RegisterForNotifications(
        Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<bool>::FromResult(true);
    }

private:
    Platform::Event<const std::shared_ptr<IGameNotification>&> notificationReceived_;
    Platform::Event<> preRegister_;
    Platform::Event<bool> postRegister_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
