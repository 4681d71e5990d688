#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Items {

// The item catalogue and merge outputs in the game context: the "ItemData" rows of the applied game
// configuration (read once through the container's ConfigFactory) as the one item list, the catalogue and
// its read-only views, the settings index, the default merge rule as the fallback and the items controller.
class ItemsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Items
