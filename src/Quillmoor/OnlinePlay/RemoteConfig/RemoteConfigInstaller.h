#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The remote configuration values and the forced-update check, for the whole process.
class RemoteConfigInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
