/*
 * Checks the shipped content itself: it takes the localization table and the game config from the
 * content folder, turns the config's items into term keys and adds the fixed keys of the item
 * screens. Each key must then have a non-empty translation in each language of the table.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Platform/Localization/LanguageSource.h"

namespace Tarnwick::Quillmoor::Items {
namespace {

std::string ReadContent(const std::string& name) {
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    // A file that cannot be opened gives an empty string here, so a missing config only shows up
    // when the JSON parse throws.
    std::ifstream file(std::filesystem::path(source != nullptr ? source : ".") / "content" / name);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A chain screen without a text shows its term key to the player.
TEST(ShippedItemTermsTest, EveryChainAndItemOfTheTableAndTheItemScreensHaveTextsInEveryLanguage) {
    Platform::Localization::LanguageSource table;
    ASSERT_TRUE(table.ImportCsv(ReadContent("localization.csv")));
    ASSERT_GE(table.Languages().size(), 2U);
    const auto config = nlohmann::json::parse(ReadContent("game-config.json"));
    std::set<std::string> terms{"Items/Info/Sources",           "Items/Info/Creates",
                                "Items/Info/NextLevel",         "Items/Info/FasterRecharge",
                                "Items/Info/IncreasedCapacity", "Items/StarLevelIntro/Title",
                                "Items/StarLevelIntro/Text"};
    for (const auto& item : config.at("ItemData")) {
        const std::string type = item.at("Type");
        // An entry at level -1 goes by its type: type Tool at level -1 needs Items/Tool/Tool/Name,
        // while Tool4 at level 4 needs Items/Tool/Tool4/Name.
        const std::string id =
            item.at("Level").get<int>() == -1 ? type : item.at("Identifier").get<std::string>();
        terms.insert("Items/" + type + "/ChainName");
        terms.insert("Items/" + type + "/" + id + "/Name");
    }
    // Without items the loop would pass on the seven fixed terms alone.
    EXPECT_GT(terms.size(), 50U);
    for (const auto& term : terms) {
        for (const auto& language : table.Languages()) {
            const auto text = table.GetTranslation(term, language.code);
            EXPECT_TRUE(text.has_value() && !text->empty()) << term << " " << language.code;
        }
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Items
