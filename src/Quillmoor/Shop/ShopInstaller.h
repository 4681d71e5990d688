#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Shop {

// The shop's classes in the game context.
class ShopInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Shop
