#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Binds nothing until its feature lands.
class ScriptedFlowInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& /*container*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
