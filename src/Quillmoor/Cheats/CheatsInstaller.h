#pragma once

#include "Platform/Di/Installer.h"
#include "QuillCheatsBuild.h"

namespace Tarnwick::Quillmoor::Cheats {

// Base of every feature's cheat bindings:
//   class FooCheatsInstaller final : public CheatsInstaller<FooCheatsInstaller> {
//   public:
//       void InstallCheatBindings(Platform::Di::Container& container);
//   };
// Only a build configured with QUILL_CHEATS calls InstallCheatBindings; every other build binds nothing
// here, so no control, template or cheat decorator reaches a container. The call is static, so the
// default build needs no definition of it: define it where only the cheats build compiles it
// (src/Quillmoor/Cheats, or under `#if QUILL_CHEATS_ENABLED()`).
template <class TInstaller>
class CheatsInstaller : public Platform::Di::Installer {
public:
    void InstallBindings([[maybe_unused]] Platform::Di::Container& container) final {
#if QUILL_CHEATS_ENABLED()
        static_cast<TInstaller&>(*this).InstallCheatBindings(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::Cheats
