#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

// The player level of the game context: its controller and the level table "LevelUpData".
class PlayerLevelInstaller final : public Platform::Di::Installer {
public:
    static constexpr const char* TableKey = "LevelUpData";

    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
