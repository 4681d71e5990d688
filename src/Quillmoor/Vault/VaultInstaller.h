#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Vault {

// The gem vault: its settings, its analytics, its automation dump and, in a cheats build, its debug view.
class VaultInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Vault
