#pragma once

namespace Tarnwick::Quillmoor::Messaging {

class IGameNotificationsManager;

// Queues the local notifications of one situation each time the game loses focus.
class INotificationHandler {
public:
    virtual ~INotificationHandler() = default;
    virtual void ScheduleNotifications(IGameNotificationsManager& manager) = 0;

protected:
    INotificationHandler() = default;
    INotificationHandler(const INotificationHandler&) = default;
    INotificationHandler& operator=(const INotificationHandler&) = default;
};

}  // namespace Tarnwick::Quillmoor::Messaging
