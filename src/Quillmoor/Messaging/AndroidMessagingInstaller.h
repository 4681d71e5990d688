#pragma once

#include <vector>

#include "Platform/Di/Installer.h"
#include "Quillmoor/Messaging/GameNotificationChannel.h"

namespace Tarnwick::Quillmoor::Messaging {

// The device's notifications platform with the game's one channel.
class AndroidMessagingInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;

    [[nodiscard]] static std::vector<GameNotificationChannel> GetGameNotificationChannels();
};

}  // namespace Tarnwick::Quillmoor::Messaging
