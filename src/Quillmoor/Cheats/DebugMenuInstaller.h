#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Cheats {

// The game context's debug menu, installed last so that every control of the context is bound before
// the menu lists them; made and destroyed with each game context. Also the debug text screen's
// automation command.
class DebugMenuInstaller final : public CheatsInstaller<DebugMenuInstaller> {
public:
    void InstallCheatBindings(Platform::Di::Container& container);
};

}  // namespace Tarnwick::Quillmoor::Cheats
