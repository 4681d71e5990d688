#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Items {

// One view-data proxy in the game context, under its provider interfaces and itself.
class ViewDataProxyInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Items
