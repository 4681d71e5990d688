#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The tutorials of the game context: control, analytics, and the one tutorial the game plays, which also
// chooses the story's first task.
class TutorialInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
