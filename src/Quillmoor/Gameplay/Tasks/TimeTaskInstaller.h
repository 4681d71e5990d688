#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The shipments: the controller that changes them, the queries over their save and tables, and their
// analytics, and their automation commands.
class TimeTaskInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
