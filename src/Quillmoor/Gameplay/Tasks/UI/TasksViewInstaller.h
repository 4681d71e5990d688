#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// The task card factory, the card template provider and the queue behind the completion presentations;
// registers the "Task" card template.
class TasksViewInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
