#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Time {

// The bindings, in a file only the cheats build compiles.
void InstallTimeCheats(Platform::Di::Container& container);

// The clock's cheat: the switch that keeps the game off the server's time.
class TimeCheatsInstaller final : public Tarnwick::Quillmoor::Cheats::CheatsInstaller<TimeCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallTimeCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Time
