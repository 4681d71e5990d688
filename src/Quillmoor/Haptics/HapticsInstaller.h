#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Haptics {

// Game context: the haptics service every feature plays its presets through.
class HapticsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Haptics
