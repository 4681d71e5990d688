#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// The bindings, in a file only the cheats build compiles.
void InstallDynamicBundlesCheats(Platform::Di::Container& container);

// The example popup's button; like every cheat, bound only in a cheats build.
class DynamicBundlesCheatsInstaller final
    : public Quillmoor::Cheats::CheatsInstaller<DynamicBundlesCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallDynamicBundlesCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
