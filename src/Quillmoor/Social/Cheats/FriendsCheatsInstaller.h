#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Social {

// The bindings, in a file only the cheats build compiles.
void InstallFriendsCheats(Platform::Di::Container& container);

// The friends cheat: the friend list as JSON on the debug text screen.
class FriendsCheatsInstaller final : public Quillmoor::Cheats::CheatsInstaller<FriendsCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallFriendsCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::Social
