#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Advertisement::Cheats {

// The ads' debug-menu control and its controller override: this build carries none, so it binds nothing.
class AdvertisementCheatsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& /*container*/) override {}
};

}  // namespace Tarnwick::Quillmoor::Advertisement::Cheats
