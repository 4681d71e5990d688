#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Analytics::Google {

// The Firebase analytics provider; until it is built, the stand-in keeping the user id and properties.
class GoogleAnalyticsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Analytics::Google
