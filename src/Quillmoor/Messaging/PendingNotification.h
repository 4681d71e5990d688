#pragma once

#include <memory>

#include "Quillmoor/Messaging/IGameNotification.h"

namespace Tarnwick::Quillmoor::Messaging {

// A notification the manager holds, and whether it is to be saved and scheduled again after the game
// returns to the front.
class PendingNotification {
public:
    // Throws std::invalid_argument naming "notification" when it is null.
    explicit PendingNotification(std::shared_ptr<IGameNotification> notification);

    [[nodiscard]] const std::shared_ptr<IGameNotification>& Notification() const { return notification_; }
    [[nodiscard]] bool Reschedule() const { return reschedule_; }
    void SetReschedule(bool value) { reschedule_ = value; }

private:
    std::shared_ptr<IGameNotification> notification_;
    bool reschedule_ = false;
};

}  // namespace Tarnwick::Quillmoor::Messaging
