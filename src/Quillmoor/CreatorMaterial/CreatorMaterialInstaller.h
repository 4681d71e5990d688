#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

// Creator materials: the controller under all its contracts, and the five screens' templates.
class CreatorMaterialInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
