#pragma once

namespace Tarnwick::Quillmoor::Messaging {

// What a channel's notifications show on the lock screen.
enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

}  // namespace Tarnwick::Quillmoor::Messaging
