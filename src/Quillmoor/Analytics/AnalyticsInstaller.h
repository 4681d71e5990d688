#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Analytics {

// The analytics dispatcher.
class AnalyticsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Analytics
