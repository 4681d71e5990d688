#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::VIP {

// The VIP pass: its controller, its settings and its automation commands.
class VIPInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::VIP
