/*
 * Loads the character catalogue from a JSON build resource and turns its sprite keys into sprites.
 * The text is first read into private record types that mirror the JSON, then copied row by row
 * into the public settings. Every path returns a config object, so callers get an empty cast on
 * failure and never null.
 */
#include "Quillmoor/Gameplay/Characters/CharacterConfig.h"

#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"

namespace Tarnwick::Quillmoor::Gameplay::Characters {

namespace {

// A row as content stores it: pictures by their keys in the sprite table.
struct SettingRecord {
    std::string Name;
    std::string HouseSprite;
    std::string CharacterPortrait;
    std::string DailyCharacterPortrait;
    std::string CharacterFullBody;
    // Lists the JSON member names of one row. They have to match the shipped resource, and the
    // contract is built once, on first use.
    static const Platform::Json::ClassContract<SettingRecord>& JsonContract() {
        static const auto contract =
            Platform::Json::ClassContract<SettingRecord>()
                .Field("Name", &SettingRecord::Name)
                .Field("HouseSprite", &SettingRecord::HouseSprite)
                .Field("CharacterPortrait", &SettingRecord::CharacterPortrait)
                .Field("DailyCharacterPortrait", &SettingRecord::DailyCharacterPortrait)
                .Field("CharacterFullBody", &SettingRecord::CharacterFullBody);
        return contract;
    }
};

// The outer JSON object, which holds the rows under one member. Reading the rows relies on the
// contract of SettingRecord.
struct ConfigRecord {
    std::vector<SettingRecord> characterSettings;
    static const Platform::Json::ClassContract<ConfigRecord>& JsonContract() {
        static const auto contract = Platform::Json::ClassContract<ConfigRecord>().Field(
            "characterSettings", &ConfigRecord::characterSettings);
        return contract;
    }
};

// An empty key gives null without asking for a sprite, which is how a row states that it lacks a
// picture.
Platform::Ui::SpritePtr SpriteFromKey(const std::string& key) {
    return key.empty() ? nullptr : Platform::Ui::Sprite::Create(key);
}

}  // namespace

std::shared_ptr<CharacterConfig> CharacterConfig::Load(std::string_view resourcePath) {
    auto config = std::make_shared<CharacterConfig>();
    const auto text = Platform::Engine::Resources::LoadText(resourcePath);
    if (!text) {
        TWDebug::LogError("The character catalogue " + std::string(resourcePath) + " is missing");
        return config;
    }
    auto read = Platform::Json::FromJson<ConfigRecord>(*text);
    if (!read.Ok()) {
        TWDebug::LogError("The character catalogue " + std::string(resourcePath) +
                          " could not be read: " + read.Error().ToString());
        return config;
    }
    // Rows keep the order of the resource and duplicates are not dropped, because a lookup by name
    // takes the first match.
    for (const SettingRecord& row : read.Value().characterSettings) {
        // The values are matched to the members of CharacterSetting by position. The four pictures
        // share one type, so swapping two here or reordering that struct would still compile and
        // show the wrong picture.
        config->characterSettings.push_back(
            {row.Name, SpriteFromKey(row.HouseSprite), SpriteFromKey(row.CharacterPortrait),
             SpriteFromKey(row.DailyCharacterPortrait), SpriteFromKey(row.CharacterFullBody)});
    }
    return config;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Characters
