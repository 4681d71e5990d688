#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Advertisement {

// The game context's ad offer of the out-of-energy popup.
class OutOfEnergyAdvertisementInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
