#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Bundle {

// The bindings, in a file only the cheats build compiles.
void InstallBundleCheats(Platform::Di::Container& container);

// The button that shows every tiered bundle's advertisement.
class BundleCheatsInstaller final : public Quillmoor::Cheats::CheatsInstaller<BundleCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallBundleCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::Bundle
