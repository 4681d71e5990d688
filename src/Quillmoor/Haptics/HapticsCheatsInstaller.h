#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Haptics {

// The haptics debug control; binds nothing until the cheats land.
class HapticsCheatsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& /*container*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Haptics
