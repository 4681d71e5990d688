#pragma once

#include <memory>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/Messaging/IGameNotification.h"
#include "Quillmoor/Messaging/PendingNotification.h"

namespace Tarnwick::Quillmoor::Messaging {

class IGameNotificationsPlatform;

// Keeps the notifications to be scheduled again over a stay in the background.
class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;

    virtual void Serialize(const std::vector<std::shared_ptr<PendingNotification>>& notifications) = 0;
    // Notifications made by the platform; nothing when there is nothing to read.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::vector<std::shared_ptr<IGameNotification>>>
    Deserialize(IGameNotificationsPlatform& platform) = 0;

protected:
    IPendingNotificationsSerializer() = default;
    IPendingNotificationsSerializer(const IPendingNotificationsSerializer&) = default;
    IPendingNotificationsSerializer& operator=(const IPendingNotificationsSerializer&) = default;
};

}  // namespace Tarnwick::Quillmoor::Messaging
