#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::UI {

// Game context: the notice that progress cannot be saved, with its screen template. The main screen's
// marker is built with the main scene.
class SaveFailureInstaller : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::UI
