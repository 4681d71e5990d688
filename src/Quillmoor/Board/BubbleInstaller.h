#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Board {

// Game context: the bubble counters the board reports its merges to.
class BubbleInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Board
