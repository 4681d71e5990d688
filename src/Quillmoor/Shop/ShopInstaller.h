#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Shop {

// The shop's classes in the game context.
class ShopInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
    // Once the game context is built: a regained focus refreshes the shop for the context's life.
    static void LateBindSignals(Platform::Di::Container& container);
};

}  // namespace Tarnwick::Quillmoor::Shop
