#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::DailyTasks {

// Game context, right after the daily task installer: the proxy the daily controller presents through,
// which the cards register in.
class DailyTaskViewInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
