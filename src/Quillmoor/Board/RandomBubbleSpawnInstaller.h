#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Board {

// The choice of a generator's bubble item (any item by weight; the task-oriented choice is the ready
// alternative) and the bubble analytics.
class RandomBubbleSpawnInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Board
