#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Platform/Ui/Sprite.h"

namespace Tarnwick::Quillmoor::Gameplay::Characters {

class CharacterConfig;
struct CharacterSetting;

// The cast's pictures by character name, and the term of a character's display name. Names match
// exactly (case counts); a name without a row, or a row without the picture, gives none.
class CharacterAggregate {
public:
    using Inject = Platform::Di::Inject<CharacterConfig>;

    static constexpr std::string_view DailyTaskVariant = "DailyTask";

    explicit CharacterAggregate(std::shared_ptr<const CharacterConfig> characterConfig);

    [[nodiscard]] Tarnwick::Common::Option<Platform::Ui::SpritePtr> GetHouse(std::string_view name) const;
    // The ordinary portrait; with the variant "DailyTask" (exactly) the daily-task portrait instead, even
    // when that one is missing. None for an empty name.
    [[nodiscard]] Tarnwick::Common::Option<Platform::Ui::SpritePtr> GetPortraitOrDefault(
        std::string_view name, const Tarnwick::Common::Option<std::string>& variant = {}) const;
    [[nodiscard]] Tarnwick::Common::Option<Platform::Ui::SpritePtr> GetFullBody(std::string_view name) const;
    // "Characters/<name>/Name", built for any name.
    [[nodiscard]] static std::string GetCharacterNameLocalizationTerm(std::string_view name);

private:
    [[nodiscard]] const CharacterSetting* Find(std::string_view name) const;

    std::shared_ptr<const CharacterConfig> characterConfig_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Characters
