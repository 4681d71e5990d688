#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gameplay::Characters {

// The story's cast: the catalogue of pictures by name, read from the build resource "CharacterConfig"
// when first asked for.
class CharacterInstaller final : public Platform::Di::Installer {
public:
    static constexpr char CharacterConfigPath[] = "CharacterConfig";

    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Characters
