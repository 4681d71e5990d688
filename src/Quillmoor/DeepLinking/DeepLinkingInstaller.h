#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::DeepLinking {

// Deep links; nothing is bound until they are built.
class DeepLinkingInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::DeepLinking
