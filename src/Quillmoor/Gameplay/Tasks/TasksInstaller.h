#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The tasks' analytics, the task controller (the container's way to the scene's task manager), the
// start-up repair of missed task starts, the task signals, and the task automation commands.
class TasksInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
