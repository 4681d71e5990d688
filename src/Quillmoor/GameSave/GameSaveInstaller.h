#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::GameSave {

// The save controller and the device storage it works on, one each for the whole process.
class GameSaveInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave
