#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The bindings, in a file only the cheats build compiles.
void InstallTeamsGiftingCheats(Platform::Di::Container& container);

// The gifting cheats: the three gifting switches, then the debug control of the items the request popup
// offers, with its view's template provider.
class TeamsGiftingCheatsInstaller final
    : public Quillmoor::Cheats::CheatsInstaller<TeamsGiftingCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallTeamsGiftingCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
