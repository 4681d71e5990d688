#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// The game context's unlimited-energy effect and its signal.
class PlayerEffectInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
