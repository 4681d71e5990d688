#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Settings {

// Game context: the settings screen behind the main screen's settings button.
class SettingsInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Settings
