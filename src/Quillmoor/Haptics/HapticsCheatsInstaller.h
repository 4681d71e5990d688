#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Haptics {

// The bindings, in a file only the cheats build compiles.
void InstallHapticsCheats(Platform::Di::Container& container);

// The haptics debug control: a button per preset, with its view's template provider.
class HapticsCheatsInstaller final : public Quillmoor::Cheats::CheatsInstaller<HapticsCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallHapticsCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::Haptics
