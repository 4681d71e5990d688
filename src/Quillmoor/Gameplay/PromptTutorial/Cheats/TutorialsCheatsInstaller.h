#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The bindings, in a file only the cheats build compiles.
void InstallTutorialsCheats(Platform::Di::Container& container);

// The tutorials' debug control, with its view's template provider, and the selector that makes the
// tutorial chosen there.
class TutorialsCheatsInstaller final : public Quillmoor::Cheats::CheatsInstaller<TutorialsCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallTutorialsCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
