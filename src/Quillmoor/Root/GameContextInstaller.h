#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Root {

// The game context's feature installers, in the order their objects initialise.
class GameContextInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Root
