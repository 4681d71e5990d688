#pragma once

#include <memory>

#include "Quillmoor/Messaging/IGameNotificationsPlatform.h"

namespace Tarnwick::Quillmoor::Messaging {

// A platform that also hands out and takes its own notification kind.
template <class TNotificationType>
class IGameNotificationsPlatformOf : public IGameNotificationsPlatform {
public:
    using IGameNotificationsPlatform::ScheduleNotification;

    [[nodiscard]] virtual std::shared_ptr<TNotificationType> CreatePlatformNotification() = 0;
    virtual void ScheduleNotification(const std::shared_ptr<TNotificationType>& notification) = 0;
};

}  // namespace Tarnwick::Quillmoor::Messaging
