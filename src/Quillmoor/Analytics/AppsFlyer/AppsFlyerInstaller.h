#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Analytics::AppsFlyer {

// The attribution service's SDK and its wrapper, started by the analytics start.
class AppsFlyerInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Analytics::AppsFlyer
