#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::VisualProgression::Cheats {

// The renovation picture's debug-menu controls: none yet; with the cheats built they are bound here.
class VisualProgressionCheatsInstaller final
    : public Quillmoor::Cheats::CheatsInstaller<VisualProgressionCheatsInstaller> {
protected:
    void InstallCheatBindings(Platform::Di::Container& /*container*/) override {}
};

}  // namespace Tarnwick::Quillmoor::VisualProgression::Cheats
