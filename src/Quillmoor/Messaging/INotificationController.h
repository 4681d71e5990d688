#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Messaging {

class INotificationHandler;

// Local notifications and cloud messaging: the handlers that queue notifications on focus loss, and the
// registration at start-up.
class INotificationController {
public:
    virtual ~INotificationController() = default;

    // Every handler queues its notifications, then the manager schedules them with the device.
    virtual void ScheduleNotifications() = 0;
    // The handler stays registered, and must outlive its registration, until it unregisters.
    virtual void RegisterNotificationHandler(INotificationHandler& handler) = 0;
    virtual void UnregisterNotificationHandler(INotificationHandler& handler) = 0;
    // Registers the device with the local notifications, then with cloud messaging.
    virtual Platform::Async::Task<> RegisterForNotifications(Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::Messaging
