/*
 * Checks how characters' pictures and name terms are looked up from a JSON cast list, and what the
 * lookup gives when that list is missing or malformed. The fixture's Load registers a text as an
 * engine resource and builds the aggregate from it, so registration has to come before the config
 * is read. Most tests work on small inline texts; the last copies the real config into the test's
 * content folder and compares its picture keys with the sprite table. Resources and captured logs
 * are shared through the engine fixture, so resources are cleared after a test and logs between
 * rounds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "Platform/Engine/Resources.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Characters/CharacterConfig.h"
#include "Quillmoor/Gameplay/Characters/CharacterInstaller.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::Characters {
namespace {

using Tarnwick::Common::Option;

// Tilda appears twice with different keys, so a lookup that took the later row would show
// "Second/...". Her first row has an empty daily portrait, and Bram has no HouseSprite at all,
// which covers both the blank and the absent field.
constexpr const char* Cast = R"({"characterSettings": [
  {"Name": "Tilda", "HouseSprite": "T/House", "CharacterPortrait": "T/Portrait", "DailyCharacterPortrait": "",
   "CharacterFullBody": "T/Body"},
  {"Name": "Tilda", "HouseSprite": "Second/House", "CharacterPortrait": "Second/Portrait",
   "DailyCharacterPortrait": "Second/Daily", "CharacterFullBody": "Second/Body"},
  {"Name": "Bram", "CharacterPortrait": "B/Portrait", "DailyCharacterPortrait": "B/Daily"}
]})";

std::string Key(const Option<Platform::Ui::SpritePtr>& sprite) {
    return sprite.Map([](const Platform::Ui::SpritePtr& value) { return value->Key(); }).GetOrElse("<none>");
}

// Falls back to the working directory when the variable is unset, so the shipped-cast test then
// has to be started from the source root.
std::filesystem::path SourceContent() {
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content";
}

class CharacterAggregateTest : public Platform::Testing::EngineFixture {
protected:
    // Registered texts outlive the aggregate that read them; without the clear, a later test could
    // load this one's cast.
    void TearDown() override {
        Platform::Engine::Resources::Clear();
        EngineFixture::TearDown();
    }
    CharacterAggregate Load(const std::string& text) {
        Platform::Engine::Resources::RegisterText(CharacterInstaller::CharacterConfigPath, text);
        return CharacterAggregate(CharacterConfig::Load(CharacterInstaller::CharacterConfigPath));
    }
};

TEST_F(CharacterAggregateTest, PicturesComeFromTheFirstRowOfExactlyThatName) {
    const CharacterAggregate cast = Load(Cast);
    const struct {
        const char* query;
        Option<Platform::Ui::SpritePtr> result;
        const char* expected;
    } cases[] = {
        {"house", cast.GetHouse("Tilda"), "T/House"},
        {"full body", cast.GetFullBody("Tilda"), "T/Body"},
        {"portrait", cast.GetPortraitOrDefault("Tilda"), "T/Portrait"},
        {"empty daily portrait", cast.GetPortraitOrDefault("Tilda", std::string("DailyTask")), "<none>"},
        {"daily portrait", cast.GetPortraitOrDefault("Bram", std::string("DailyTask")), "B/Daily"},
        {"variant in other case", cast.GetPortraitOrDefault("Bram", std::string("dailytask")), "B/Portrait"},
        {"row without a house", cast.GetHouse("Bram"), "<none>"},
        {"name in other case", cast.GetHouse("tilda"), "<none>"},
        {"unknown name", cast.GetFullBody("Marla"), "<none>"},
        {"empty name", cast.GetPortraitOrDefault(""), "<none>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Key(c.result), c.expected) << c.query;
    }
}

// The term is pure string building with no lookup in the cast, so an empty name simply leaves two
// slashes together.
TEST_F(CharacterAggregateTest, TheNameTermIsBuiltForAnyName) {
    EXPECT_EQ(CharacterAggregate::GetCharacterNameLocalizationTerm("Tilda"), "Characters/Tilda/Name");
    EXPECT_EQ(CharacterAggregate::GetCharacterNameLocalizationTerm(""), "Characters//Name");
}

TEST_F(CharacterAggregateTest, AMissingOrBrokenCatalogueIsEmptyWithOneErrorNamingIt) {
    // The empty text marks the round that registers nothing and asks for an unknown resource; the
    // other two give a number where a list belongs and JSON that is cut off.
    for (const char* text : {"", "{\"characterSettings\": 5}", "{\"characterSettings\": ["}) {
        // Clearing per round keeps the count of one error about this round's load alone.
        Logs().Clear();
        const CharacterAggregate cast =
            text[0] == '\0' ? CharacterAggregate(CharacterConfig::Load("NoSuchCast")) : Load(text);
        EXPECT_EQ(Key(cast.GetHouse("Tilda")), "<none>");
        const auto entries = Logs().Entries();
        ASSERT_EQ(entries.size(), 1U) << text;
        EXPECT_NE(entries.front().message.find(text[0] == '\0' ? "NoSuchCast" : "CharacterConfig"),
                  std::string::npos);
    }
}

TEST_F(CharacterAggregateTest, TheShippedCastHasTheChainCharactersDrawnFromTheSpriteTable) {
    std::filesystem::create_directories(ContentDir() / "Resources");
    std::filesystem::copy_file(SourceContent() / "Resources" / "CharacterConfig.json",
                               ContentDir() / "Resources" / "CharacterConfig.json");
    std::ifstream spriteFile(SourceContent() / "sprites" / "sprites.json");
    const std::string spriteTable((std::istreambuf_iterator<char>(spriteFile)),
                                  std::istreambuf_iterator<char>());
    const CharacterAggregate cast(CharacterConfig::Load(CharacterInstaller::CharacterConfigPath));
    for (const char* name : {"Tilda", "Marla", "Bram"}) {
        for (const auto& picture :
             {cast.GetHouse(name), cast.GetPortraitOrDefault(name), cast.GetFullBody(name)}) {
            const std::string key = Key(picture);
            // The quotes around the key demand a whole JSON string, so "T/House" would not pass
            // merely because "T/House2" is listed.
            EXPECT_NE(spriteTable.find("\"" + key + "\""), std::string::npos) << name << ": " << key;
        }
    }
    EXPECT_TRUE(Logs().Entries().empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Characters
