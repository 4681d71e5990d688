#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Privacy {

// The privacy notice.
class PrivacyInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Privacy
