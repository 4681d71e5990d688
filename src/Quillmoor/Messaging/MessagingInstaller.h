#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Messaging {

// Local notifications: the notifications file, the device's platform, the manager in the mode that
// keeps reminders only while the game is away, the controller, the focus signals, the energy filter and
// the notification tables.
class MessagingInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;

private:
    static void BindGameNotificationPlatform(Platform::Di::Container& container);
    static void BindSignals(Platform::Di::Container& container);
};

}  // namespace Tarnwick::Quillmoor::Messaging
