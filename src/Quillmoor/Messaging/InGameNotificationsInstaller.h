#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Messaging {

// The in-game badge counts that travel on the game context's bus: the daily tasks' and the live events'.
class InGameNotificationsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;

private:
    static void InstallSignals(Platform::Di::Container& container);
};

}  // namespace Tarnwick::Quillmoor::Messaging
