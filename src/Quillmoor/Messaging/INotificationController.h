#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Messaging {

// Local notifications and cloud messaging.
class INotificationController {
public:
    virtual ~INotificationController() = default;

    // Registers the device with the local notifications, then with cloud messaging.
    virtual Platform::Async::Task<> RegisterForNotifications(Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::Messaging
