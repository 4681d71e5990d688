/*
 * Declares the installer that binds the social network's services and registers its screen
 * templates.
 */
#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Facebook {

// The social network.
class FacebookInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Facebook
