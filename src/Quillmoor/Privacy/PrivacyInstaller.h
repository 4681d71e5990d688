#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Privacy {

// The privacy notice and the tracking-authorisation analytics.
class PrivacyInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Privacy
