#pragma once

namespace Tarnwick::Quillmoor::Messaging {

// The context of handlers that make a single notification.
class NotificationHandlerBaseContext {};

}  // namespace Tarnwick::Quillmoor::Messaging
