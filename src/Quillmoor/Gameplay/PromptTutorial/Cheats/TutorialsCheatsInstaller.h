#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The tutorials' cheats: this build carries none, so it binds nothing.
class TutorialsCheatsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& /*container*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
