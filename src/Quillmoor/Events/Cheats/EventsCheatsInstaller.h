#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Events {

// The bindings, in a file only the cheats build compiles.
void InstallEventsCheats(Platform::Di::Container& container);

// The events debug control, then its view's template provider.
class EventsCheatsInstaller final : public Quillmoor::Cheats::CheatsInstaller<EventsCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallEventsCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::Events
