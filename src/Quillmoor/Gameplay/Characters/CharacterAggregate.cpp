/*
 * Looks up characters by name in the loaded catalogue and hands out one of their pictures. The
 * picture getters share one path: Find locates the row, and Picture reads the chosen field from it
 * or gives none. The localization term is built from the name alone, without the catalogue.
 */
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"

#include <algorithm>
#include <utility>

#include "Quillmoor/Gameplay/Characters/CharacterConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Characters {

using Tarnwick::Common::Option;

namespace {

// The member pointer selects which picture to read, so the check for a missing row is written once
// for all getters.
Option<Platform::Ui::SpritePtr> Picture(const CharacterSetting* row,
                                        Platform::Ui::SpritePtr CharacterSetting::*field) {
    return row != nullptr ? Option<Platform::Ui::SpritePtr>(row->*field) : Option<Platform::Ui::SpritePtr>();
}

}  // namespace

// Find reads through this pointer without checking it, so the config must not be null.
CharacterAggregate::CharacterAggregate(std::shared_ptr<const CharacterConfig> characterConfig)
    : characterConfig_(std::move(characterConfig)) {}

// The result points into the config's vector, so it must not be kept across a change to that
// vector. The search runs from the front, which makes the first of two rows with one name win.
const CharacterSetting* CharacterAggregate::Find(std::string_view name) const {
    const auto& rows = characterConfig_->characterSettings;
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const CharacterSetting& row) { return row.Name == name; });
    return found != rows.end() ? &*found : nullptr;
}

Option<Platform::Ui::SpritePtr> CharacterAggregate::GetHouse(std::string_view name) const {
    return Picture(Find(name), &CharacterSetting::HouseSprite);
}

Option<Platform::Ui::SpritePtr> CharacterAggregate::GetPortraitOrDefault(
    std::string_view name, const Option<std::string>& variant) const {
    // Returns before the search, so a row whose own name is empty can't supply a portrait.
    if (name.empty()) {
        return {};
    }
    const CharacterSetting* row = Find(name);
    const bool daily = variant.Exists([](const std::string& value) { return value == DailyTaskVariant; });
    return Picture(row,
                   daily ? &CharacterSetting::DailyCharacterPortrait : &CharacterSetting::CharacterPortrait);
}

Option<Platform::Ui::SpritePtr> CharacterAggregate::GetFullBody(std::string_view name) const {
    return Picture(Find(name), &CharacterSetting::CharacterFullBody);
}

std::string CharacterAggregate::GetCharacterNameLocalizationTerm(std::string_view name) {
    return "Characters/" + std::string(name) + "/Name";
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Characters
