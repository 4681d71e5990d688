#include "Quillmoor/Messaging/NotificationController.h"

namespace Tarnwick::Quillmoor::Messaging {

Platform::Async::Task<> NotificationController::RegisterForNotifications(
    Platform::Async::CancellationToken /*ct*/) {
    return Platform::Async::Task<>::CompletedTask();
}

}  // namespace Tarnwick::Quillmoor::Messaging
