#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::VisualEffects {

// Game context: the effects played over screens (the coin burst), from their build resource.
class VisualEffectsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::VisualEffects
