#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Shop {

// The coins-for-gems offer: its optional price table, the converter, the controller and its screen.
class NotEnoughCoinsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Shop
