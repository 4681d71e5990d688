#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::VisualProgression::Cheats {

// The bindings, in a file only the cheats build compiles.
void InstallVisualProgressionCheats(Platform::Di::Container& container);

// The renovation picture's debug control: replaying a chain's reveals, with its view's template provider.
class VisualProgressionCheatsInstaller final
    : public Quillmoor::Cheats::CheatsInstaller<VisualProgressionCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallVisualProgressionCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::VisualProgression::Cheats
