#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Helpshift {

// Game context: the support desk.
class HelpshiftInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Helpshift
