#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::PlayerLoop {

// The engine-event bridge, once per process: the six signals, the mediator behind its five interfaces and
// the proxy that turns its events into signals, both built as the container is built.
class PlayerLoopInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::PlayerLoop
