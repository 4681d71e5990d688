#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Board {

// Game context: the bubble settings ("BubbleConfig", optional) and the bubble counters.
class BubbleInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Board
