#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The config factory and what it reads with, for the whole process, and the hash signal.
class ConfigurationInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
