#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// The dynamic bundles: their controller, flow and badge, the tiered bundles' start signal to the flow, the
// popup and badge templates, the automation commands and, in a cheats build, the example popup's button.
class DynamicBundleInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
