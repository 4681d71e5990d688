#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Cheats {

// The application context's part of the debug menu: the one template registry, so the view template
// providers of both contexts register with it.
class ApplicationCheatsInstaller final : public CheatsInstaller<ApplicationCheatsInstaller> {
public:
    void InstallCheatBindings(Platform::Di::Container& container);
};

}  // namespace Tarnwick::Quillmoor::Cheats
