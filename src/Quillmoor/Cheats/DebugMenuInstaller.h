#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Cheats {

// The bindings, in a file only the cheats build compiles.
void InstallDebugMenu(Platform::Di::Container& container);

// The game context's debug menu, installed last so that every control of the context is bound before
// the menu lists them; made and destroyed with each game context. Also the debug text screen's
// automation command.
class DebugMenuInstaller final : public CheatsInstaller<DebugMenuInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallDebugMenu(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::Cheats
