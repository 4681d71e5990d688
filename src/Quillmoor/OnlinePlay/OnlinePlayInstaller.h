#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The game-server connection, its calls and the server clock, for the whole process.
class OnlinePlayInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
