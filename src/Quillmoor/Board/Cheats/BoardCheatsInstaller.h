#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Board {

// The bindings, in a file only the cheats build compiles.
void InstallBoardCheats(Platform::Di::Container& container);

// The board's debug control: spawning any catalogue item, with its view's template provider.
class BoardCheatsInstaller final : public Quillmoor::Cheats::CheatsInstaller<BoardCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallBoardCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::Board
