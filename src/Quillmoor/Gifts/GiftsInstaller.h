#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gifts {

// The server's gifts in the game context: the controller (one of the idle steps), its screen and its dump.
class GiftsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Gifts
