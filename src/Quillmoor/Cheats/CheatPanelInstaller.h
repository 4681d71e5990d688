#pragma once

#include "Quillmoor/Cheats/CheatCommand.h"
#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Cheats {

// The cheat panel's bindings in the game context: its automation command. The panel's buttons are made by
// the shop screen, which shows them.
class CheatPanelInstaller final : public CheatsInstaller<CheatPanelInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        container.BindInterfacesTo<CheatCommand>().AsSingle().NonLazy();
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::Cheats
