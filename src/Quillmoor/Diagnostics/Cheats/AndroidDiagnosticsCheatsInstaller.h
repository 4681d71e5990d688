#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Diagnostics {

// The bindings, in a file only the cheats build compiles.
void InstallAndroidDiagnosticsCheats(Platform::Di::Container& container);

// The diagnostics cheat: the platform's crash flag as a switch.
class AndroidDiagnosticsCheatsInstaller final
    : public Quillmoor::Cheats::CheatsInstaller<AndroidDiagnosticsCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallAndroidDiagnosticsCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::Diagnostics
