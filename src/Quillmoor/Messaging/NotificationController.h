#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Messaging/INotificationController.h"

namespace Tarnwick::Quillmoor::Messaging {

// Stands in for notifications until they are built: registering ends at once.
class NotificationController final : public INotificationController {
public:
    using Interfaces = Platform::Di::Interfaces<INotificationController>;

    Platform::Async::Task<> RegisterForNotifications(Platform::Async::CancellationToken ct) override;
};

}  // namespace Tarnwick::Quillmoor::Messaging
