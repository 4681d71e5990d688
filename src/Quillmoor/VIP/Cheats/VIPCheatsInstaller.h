#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::VIP {

// The bindings, in a file only the cheats build compiles.
void InstallVIPCheats(Platform::Di::Container& container);

// The VIP cheats: the wrapper that may force the feature switch serves every reader of the VIP
// controller, and the debug menu reaches it as the cheats controller and through its own view.
class VIPCheatsInstaller final : public Quillmoor::Cheats::CheatsInstaller<VIPCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallVIPCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::VIP
