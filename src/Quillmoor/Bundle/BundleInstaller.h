#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Bundle {

// The tiered bundle offers: their controller, the conversion offer's handler, their three signals and
// the level-up that may start an offer; in a cheats build, the button that shows every advertisement.
class BundleInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Bundle
