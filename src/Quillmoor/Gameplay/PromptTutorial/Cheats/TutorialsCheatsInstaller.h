#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The tutorials' cheats: none yet; with the cheats built they are bound here.
class TutorialsCheatsInstaller final : public Quillmoor::Cheats::CheatsInstaller<TutorialsCheatsInstaller> {
protected:
    void InstallCheatBindings(Platform::Di::Container& /*container*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
