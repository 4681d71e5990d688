/*
 * Feeds inline JSON to SpriteTable::Parse and checks what Find then answers for exact names, for
 * names covered by a prefix chain and for names with no match. Parse reports through an optional
 * table and an error string passed by reference, so the tests read that string as well as the
 * result. The last test checks the code point validator alone, without a table.
 */
#include "Platform/Render/SpriteTable.h"

#include <gtest/gtest.h>

namespace Platform::Render {
namespace {

TEST(SpriteTableTest, ExactEntriesAndChainLevels) {
    std::string error;
    const auto table = SpriteTable::Parse(R"({
        "sprites": {"Resources/Coins": {"emoji": "1fa99", "scale": 0.9, "badge": "x2"},
                    "Items/Flower_9": {"emoji": "1f490"}},
        "chains": [{"prefix": "Items/Flower_", "emoji": "1f33c", "levels": 5, "tint": "#FF0000"},
                   {"prefix": "Items/", "emoji": "2753"}]})",
                                          error);
    // Stops the test here, since the lines below dereference the optional table; the parse error
    // becomes the failure message.
    ASSERT_TRUE(table) << error;
    const auto coins = table->Find("Resources/Coins");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->codepoints, "1fa99");
    EXPECT_FLOAT_EQ(coins->scale, 0.9F);
    EXPECT_EQ(coins->badge, "x2");

    // Levels 1 and 5 are the two ends of the five-level chain: the badge is the number from the
    // name, and the scale grows to exactly 1.0 at level 5.
    const auto first = table->Find("Items/Flower_1");
    const auto last = table->Find("Items/Flower_5");
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->badge, "1");
    EXPECT_LT(first->scale, last->scale);
    EXPECT_FLOAT_EQ(last->scale, 1.0F);
    // The chain's tint is written without an alpha, so any difference in alpha comes from the
    // level.
    EXPECT_LT(first->tint->a, last->tint->a);
    // Levels beyond the chain keep its largest look, and their own badge.
    EXPECT_FLOAT_EQ(table->Find("Items/Flower_7")->scale, 1.0F);
    EXPECT_EQ(table->Find("Items/Flower_7")->badge, "7");
    // An exact entry wins over the chain; the longest prefix wins among chains.
    EXPECT_EQ(table->Find("Items/Flower_9")->codepoints, "1f490");
    // The name does not begin with Items/Flower_, so the lookup falls to the shorter Items/ chain.
    EXPECT_EQ(table->Find("Items/Stone_2")->codepoints, "2753");
    // No level number: no chain match.
    EXPECT_FALSE(table->Find("Items/Flower_").has_value());
    EXPECT_FALSE(table->Find("Shop/Banner").has_value());
}

TEST(SpriteTableTest, MalformedTablesAreRefusedWithTheEntryNamed) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    // Each document is paired with a text its error must contain. A chain has no name of its own,
    // so the error gives its zero-based index: chain 0 is the first.
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"sprites\": {\"A\": {}}}", "sprite \"A\""},
        {"{\"sprites\": {\"A\": {\"emoji\": \"../../etc/passwd\"}}}", "not a code point sequence"},
        {"{\"sprites\": {\"A\": {\"emoji\": \"1f34e\", \"tint\": \"pink-ish\"}}}", "tint"},
        {"{\"chains\": [{\"prefix\": \"X\", \"emoji\": \"1f34e\", \"levels\": 0}]}", "chain 0"},
        {"{not json", "not a JSON object"},
        {"{\"sprites\": {\"A\": {\"builtin\": \"UI/Builtin/Star\"}}}", "built-in shape"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(SpriteTable::Parse(c.json, error).has_value()) << c.json;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(SpriteTableTest, AnEntryMayNameATintedBuiltInShape) {
    std::string error;
    const auto table = SpriteTable::Parse(
        R"({"sprites": {"Card": {"builtin": "UI/Builtin/Rounded", "tint": "#E8F5E9"}}})", error);
    ASSERT_TRUE(table) << error;
    const auto card = table->Find("Card");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->builtin, "UI/Builtin/Rounded");
    // A built-in shape takes the place of an emoji, so the code points stay empty.
    EXPECT_TRUE(card->codepoints.empty());
    ASSERT_TRUE(card->tint);
    EXPECT_EQ(*card->tint, *Ui::Color::Parse("#E8F5E9"));
}

// The accepted sample is lowercase hex groups joined by hyphens. An uppercase digit, a slash, a
// leading hyphen and an empty string are each refused.
TEST(SpriteTableTest, CodepointsAreFileNameSafe) {
    EXPECT_TRUE(SpriteTable::IsValidCodepoints("1f468-200d-1f373"));
    EXPECT_FALSE(SpriteTable::IsValidCodepoints("1F34E"));
    EXPECT_FALSE(SpriteTable::IsValidCodepoints("1f34e/x"));
    EXPECT_FALSE(SpriteTable::IsValidCodepoints("-1f34e"));
    EXPECT_FALSE(SpriteTable::IsValidCodepoints(""));
}

}  // namespace
}  // namespace Platform::Render
