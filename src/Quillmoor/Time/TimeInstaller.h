#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Time {

// The game's clock for the whole process (application context), under all its contracts.
class TimeInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Time
