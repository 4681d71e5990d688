#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Backpack {

// Game context: the backpack (slots, storing, its screen) and its one-time tutorial.
class BackpackInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Backpack
