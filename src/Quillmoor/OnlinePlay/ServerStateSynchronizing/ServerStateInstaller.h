/*
 * Declares the installer that puts server time fetching and storage into a container.
 */
#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

class ServerStateInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
