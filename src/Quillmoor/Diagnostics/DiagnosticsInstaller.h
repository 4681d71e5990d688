#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Diagnostics {

// Crash detection: the controller everyone asks, over the platform's implementation.
class DiagnosticsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Diagnostics
