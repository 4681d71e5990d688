/*
 * Refuses a null notification at construction, so code that holds a pending notification can
 * dereference it without a check of its own.
 */
#include "Quillmoor/Messaging/PendingNotification.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Quillmoor::Messaging {

PendingNotification::PendingNotification(std::shared_ptr<IGameNotification> notification)
    : notification_(std::move(notification)) {
    if (!notification_) {
        throw std::invalid_argument("notification: a pending notification needs a notification");
    }
}

}  // namespace Tarnwick::Quillmoor::Messaging
