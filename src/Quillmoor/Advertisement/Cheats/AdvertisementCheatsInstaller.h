#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Advertisement::Cheats {

// The bindings, in a file only the cheats build compiles.
void InstallAdvertisementCheats(Platform::Di::Container& container);

// The advertisement debug control and the controller that fakes ads by its flags for every reader.
class AdvertisementCheatsInstaller final
    : public Quillmoor::Cheats::CheatsInstaller<AdvertisementCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallAdvertisementCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::Advertisement::Cheats
