#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// The town-name settings of the build.
class PlayerProfileSettings {
public:
    // Shown while the save holds no town name; it passes the local name rules.
    std::string DefaultTownName = "Quillmoor";
    // Gems for every town-name change after the first.
    int32_t SecondChangeCost = 50;

    // From the build resource at `path`; when it is missing or unreadable, one error and the values above.
    [[nodiscard]] static PlayerProfileSettings Load(std::string_view path);
    [[nodiscard]] static PlayerProfileSettings FromJson(std::string_view json);

    static const Platform::Json::ClassContract<PlayerProfileSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
