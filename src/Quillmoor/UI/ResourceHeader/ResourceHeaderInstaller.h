#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::UI {

// Game context: the header mediator, to itself and IResourceHeader. The header itself is bound from the
// main scene by the game context start.
class ResourceHeaderInstaller : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::UI
