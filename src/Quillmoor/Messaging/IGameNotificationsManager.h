#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Event.h"
#include "Quillmoor/Messaging/IGameNotification.h"
#include "Quillmoor/Messaging/PendingNotification.h"

namespace Tarnwick::Quillmoor::Messaging {

// The queue of local notifications: it collects them while the game is in front, hands them to the
// platform when the game goes to the background, and clears the platform when it comes back.
class IGameNotificationsManager {
public:
    using Pending = std::shared_ptr<PendingNotification>;

    virtual ~IGameNotificationsManager() = default;

    [[nodiscard]] virtual bool AutoBadging() const = 0;
    [[nodiscard]] virtual const std::vector<Pending>& PendingNotifications() const = 0;
    // A queued notification was delivered while the game was in front.
    [[nodiscard]] virtual Platform::Event<const Pending&>& LocalNotificationDelivered() = 0;
    // A queued notification's time passed while the game was in front.
    [[nodiscard]] virtual Platform::Event<const Pending&>& LocalNotificationExpired() = 0;
    virtual void OnForegrounding() = 0;
    virtual void OnBackground() = 0;
    // Null when there is no notification or no platform.
    virtual Pending ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) = 0;
    virtual void CancelNotification(int32_t id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void DismissNotification(int32_t id) = 0;
    virtual void DismissAllNotifications() = 0;
    // Null without a platform.
    [[nodiscard]] virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
    // Once per frame.
    virtual void Tick() = 0;
    virtual Pending CreateAndScheduleNotification(const std::string& title, const std::string& body,
                                                  Platform::DateTime deliveryTime,
                                                  Tarnwick::Common::Option<int32_t> badgeNumber,
                                                  bool reschedule, const std::string& channelId,
                                                  const std::string& smallIcon,
                                                  const std::string& largeIcon) = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;

protected:
    IGameNotificationsManager() = default;
    IGameNotificationsManager(const IGameNotificationsManager&) = default;
    IGameNotificationsManager& operator=(const IGameNotificationsManager&) = default;
};

}  // namespace Tarnwick::Quillmoor::Messaging
