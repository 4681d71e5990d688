#pragma once

#include <string>

#include "Platform/Ui/Sprite.h"

namespace Tarnwick::Quillmoor::Gameplay::Characters {

// One character of the story and its pictures; any picture may be missing (null).
struct CharacterSetting {
    // As task definitions, bundles and task chains name the character.
    std::string Name;
    Platform::Ui::SpritePtr HouseSprite;
    Platform::Ui::SpritePtr CharacterPortrait;
    Platform::Ui::SpritePtr DailyCharacterPortrait;
    Platform::Ui::SpritePtr CharacterFullBody;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Characters
