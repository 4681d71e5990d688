#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Diagnostics {

// Crash reporting: the process-wide log chain (built with the context, from its own child container),
// the crash-report context and the configuration hash key.
class CrashlyticsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
    // The log chain's child container: the crash reporter's handler and the chain over it.
    static void InstallSubContainer(Platform::Di::Container& subContainer);
};

}  // namespace Tarnwick::Quillmoor::Diagnostics
