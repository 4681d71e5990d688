#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Board {

// The board's bindings in the game context. The area rows ("AreaData") and the first-run arrangement
// ("BoardItemsSetupConfig") are the applied game configuration's, read through the container's
// ConfigFactory; without the tables the board has no areas and no first-run arrangement.
class BoardInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Board
