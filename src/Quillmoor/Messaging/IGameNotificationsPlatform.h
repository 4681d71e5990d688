#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Quillmoor/Messaging/IGameNotification.h"

namespace Tarnwick::Quillmoor::Messaging {

// The device's side of local notifications, as the notifications manager uses it.
class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;

    // A scheduled notification was delivered while the game runs.
    [[nodiscard]] virtual Platform::Event<const std::shared_ptr<IGameNotification>&>&
    NotificationReceived() = 0;
    // Just before the permission prompt shows.
    [[nodiscard]] virtual Platform::Event<>& PreRegisterForNotification() = 0;
    // The player's answer to the permission prompt.
    [[nodiscard]] virtual Platform::Event<bool>& PostRegisterForNotification() = 0;

    [[nodiscard]] virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
    virtual void ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) = 0;
    // A scheduled one.
    virtual void CancelNotification(int32_t id) = 0;
    // A displayed one.
    virtual void DismissNotification(int32_t id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
    // Whether the player allows notifications.
    [[nodiscard]] virtual Platform::Async::Task<bool> RegisterForNotifications(
        Platform::Async::CancellationToken ct) = 0;

protected:
    IGameNotificationsPlatform() = default;
    IGameNotificationsPlatform(const IGameNotificationsPlatform&) = default;
    IGameNotificationsPlatform& operator=(const IGameNotificationsPlatform&) = default;
};

}  // namespace Tarnwick::Quillmoor::Messaging
