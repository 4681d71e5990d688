#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Cheats {

// The bindings, in a file only the cheats build compiles.
void InstallGameplayCheats(Platform::Di::Container& container);

// The gameplay cheats of the debug menu: the game context's restart and the energy, gems and gold
// ranges.
class CheatInstaller final : public CheatsInstaller<CheatInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallGameplayCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::Cheats
