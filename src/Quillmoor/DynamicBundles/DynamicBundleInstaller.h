#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// The dynamic bundles: their controller and its automation commands.
class DynamicBundleInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
