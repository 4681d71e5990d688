#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Teams {

// The bindings, in a file only the cheats build compiles.
void InstallTeamsCheats(Platform::Di::Container& container);

// The teams cheats, in this order: the forced teams switch, opening the teams screens, clearing the teams
// sub-save and refreshing the feed and the energy wave. The gifting switches come with the gifting cheats.
class TeamsCheatsInstaller final : public Quillmoor::Cheats::CheatsInstaller<TeamsCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallTeamsCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::Teams
