#pragma once

#include <string_view>

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// The game context's player profile: settings, aggregate, controller, account service, their signals and
// the templates of the profile, rename and avatar screens.
class PlayerProfileInstaller final : public Platform::Di::Installer {
public:
    static constexpr std::string_view PlayerProfileSettingsPath = "PlayerProfileSettings";

    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
