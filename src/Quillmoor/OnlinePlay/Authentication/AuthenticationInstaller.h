/*
 * Declares the installer that adds the authentication signal to a container; it has no members of
 * its own.
 */
#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Authentication {

class AuthenticationInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Authentication
