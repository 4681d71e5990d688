#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

// The player level of the game context: its controller, the level table "LevelUpData", and the level-up
// flow with its screen.
class PlayerLevelInstaller final : public Platform::Di::Installer {
public:
    static constexpr const char* TableKey = "LevelUpData";

    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
