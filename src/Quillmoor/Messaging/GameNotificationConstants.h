#pragma once

namespace Tarnwick::Quillmoor::Messaging {

class GameNotificationConstants {
public:
    GameNotificationConstants() = delete;

    // The channel every game notification is shown in.
    static constexpr const char* DefaultChannelId = "Default";
};

}  // namespace Tarnwick::Quillmoor::Messaging
