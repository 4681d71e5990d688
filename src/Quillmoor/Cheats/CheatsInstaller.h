#pragma once

#include "Platform/Di/Installer.h"
#include "QuillCheatsBuild.h"

namespace Tarnwick::Quillmoor::Cheats {

// Base of every feature's cheat bindings. Only a build configured with QUILL_CHEATS runs
// InstallCheatBindings; every other build binds nothing here, so no control, template or cheat decorator
// reaches a container. The default build still compiles each override (it is virtual), so a body that
// names cheat classes keeps them under `#if QUILL_CHEATS_ENABLED()`.
template <class TInstaller>
class CheatsInstaller : public Platform::Di::Installer {
public:
    void InstallBindings([[maybe_unused]] Platform::Di::Container& container) final {
#if QUILL_CHEATS_ENABLED()
        InstallCheatBindings(container);
#endif
    }

protected:
    virtual void InstallCheatBindings(Platform::Di::Container& container) = 0;
};

}  // namespace Tarnwick::Quillmoor::Cheats
