#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Cheats {

// The bindings, in a file only the cheats build compiles.
void InstallApplicationCheats(Platform::Di::Container& container);

// The application context's part of the debug menu: the one template registry, so the view template
// providers of both contexts register with it.
class ApplicationCheatsInstaller final : public CheatsInstaller<ApplicationCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallApplicationCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::Cheats
