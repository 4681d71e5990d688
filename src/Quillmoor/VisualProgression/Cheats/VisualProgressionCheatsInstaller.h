#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::VisualProgression::Cheats {

// The renovation picture's debug-menu controls: this build carries none, so it binds nothing.
class VisualProgressionCheatsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& /*container*/) override {}
};

}  // namespace Tarnwick::Quillmoor::VisualProgression::Cheats
