#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gameplay::InGameMail {

// The in-game mail: its controller, aggregate and the built-in empty inbox, and its two signals.
class InGameMailInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::InGameMail
