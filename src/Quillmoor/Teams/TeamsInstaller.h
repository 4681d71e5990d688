#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Teams {

// The game context's teams, in this order: the teams controller, the tutorials, the server calls and the
// name rules; the two tables; the energy wave's reminders, the badges, the feed, the energy wave, the teams
// screens' entry, analytics and the server's feed; the feed's message registry and its factories (a
// membership milestone factory per count); the screens' templates and the automation; the teams cheats (a
// cheats build only); team gifting last.
class TeamsInstaller final : public Platform::Di::Installer {
public:
    static constexpr std::string_view TeamsTagsConfigTable = "TeamsTagsConfig";
    // The member counts the feed celebrates, one milestone factory each.
    static constexpr std::array<int32_t, 4> MilestoneCounts{5, 10, 20, 30};

    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Teams
