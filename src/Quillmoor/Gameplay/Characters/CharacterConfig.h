#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Quillmoor/Gameplay/Characters/CharacterSetting.h"

namespace Tarnwick::Quillmoor::Gameplay::Characters {

// The cast as the build ships it. The order only matters for two rows of one name: the first counts.
class CharacterConfig {
public:
    std::vector<CharacterSetting> characterSettings;

    // The build resource at `resourcePath` (JSON: "characterSettings", rows of "Name" and the sprite keys
    // "HouseSprite", "CharacterPortrait", "DailyCharacterPortrait", "CharacterFullBody"; an empty key is
    // no picture). A missing or unreadable resource gives an empty cast and one error naming the path.
    [[nodiscard]] static std::shared_ptr<CharacterConfig> Load(std::string_view resourcePath);
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Characters
