/*
 * Declares the installer that gives a container the rewarded ads and their cheats.
 */
#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Advertisement {

// Rewarded ads.
class AdvertisementInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
