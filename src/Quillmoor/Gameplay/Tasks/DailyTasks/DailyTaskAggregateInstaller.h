#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

// The daily queries to their interfaces, for the daily task installer.
class DailyTaskAggregateInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
