#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// The player's balances and energy questions for the whole process, so they outlive game restarts.
class PlayerResourcesInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
