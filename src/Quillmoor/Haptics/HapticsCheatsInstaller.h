#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Haptics {

// The haptics debug control: none yet; with the cheats built it is bound here.
class HapticsCheatsInstaller final : public Quillmoor::Cheats::CheatsInstaller<HapticsCheatsInstaller> {
protected:
    void InstallCheatBindings(Platform::Di::Container& /*container*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Haptics
