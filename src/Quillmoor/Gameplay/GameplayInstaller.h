#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gameplay {

// The game context's shared gameplay services: the configuration tables as objects, the gameplay event
// bus, the aggregates the board, tasks and offers share, the smaller feature installers and the gameplay
// signals. Every binding is a single instance made when first asked for.
class GameplayInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay
