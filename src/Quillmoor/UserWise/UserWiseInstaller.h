/*
 * Declares the installer that binds the live-ops SDK, its controller and its script commands.
 */
#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::UserWise {

class UserWiseInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::UserWise
