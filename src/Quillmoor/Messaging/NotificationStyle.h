#pragma once

namespace Tarnwick::Quillmoor::Messaging {

// How a channel's notifications announce themselves.
enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };

}  // namespace Tarnwick::Quillmoor::Messaging
