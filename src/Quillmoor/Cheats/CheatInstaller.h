#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Cheats {

// The gameplay cheats of the debug menu: the game context's restart and the energy, gems and gold
// ranges.
class CheatInstaller final : public CheatsInstaller<CheatInstaller> {
public:
    void InstallCheatBindings(Platform::Di::Container& container);
};

}  // namespace Tarnwick::Quillmoor::Cheats
