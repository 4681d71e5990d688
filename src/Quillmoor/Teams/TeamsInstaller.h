#pragma once

#include <string_view>

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Teams {

// The game context's teams: the tables, the teams' server calls, the teams controller behind every teams
// interface, the screens built so far and their automation commands.
class TeamsInstaller final : public Platform::Di::Installer {
public:
    static constexpr std::string_view TeamsTagsConfigTable = "TeamsTagsConfig";

    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Teams
