#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Analytics::AppsFlyer {

// The attribution service; nothing is bound until it is built.
class AppsFlyerInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Analytics::AppsFlyer
