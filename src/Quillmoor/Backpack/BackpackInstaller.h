#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Backpack {

// Game context: the backpack's tutorial (the backpack controller comes with the backpack screen).
class BackpackInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Backpack
