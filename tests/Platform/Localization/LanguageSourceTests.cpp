/*
 * Checks how LanguageSource turns a CSV table into languages and terms, and how later imports
 * change what it holds. The header row gives the languages and the rows below give one term each,
 * looked up by key and language code. Most tests import kTable first and then query the source. A
 * refused import must leave the earlier content in place.
 */
#include <gtest/gtest.h>

#include "Platform/Localization/LanguageSource.h"

namespace Platform::Localization {
namespace {

// Columns after Desc are languages, written "Name [code]". A leading $ makes the language start
// disabled, and a bare "fr" serves as both name and code. The row without a key and the blank line
// are skipped, so this table holds two terms.
constexpr const char* kTable =
    "Key,Type,Desc,English [en],$German [de],fr\n"
    "Greeting,Text,\"Said at the door, politely\",Hello,Hallo,Bonjour\n"
    "Menu/Quit,Text,,\"Quit,\nnow\",Beenden,\n"
    ",Text,a row without a key,x,y,z\n"
    "\n";

TEST(LanguageSourceTest, ImportsLanguagesFromTheHeader) {
    LanguageSource source;
    ASSERT_TRUE(source.ImportCsv(kTable));
    ASSERT_EQ(source.Languages().size(), 3U);
    EXPECT_EQ(source.Languages()[0], (LanguageData{"English", "en", true}));
    EXPECT_EQ(source.Languages()[1], (LanguageData{"German", "de", false}));
    EXPECT_EQ(source.Languages()[2], (LanguageData{"fr", "fr", true}));
}

TEST(LanguageSourceTest, ImportsTermsWithQuotedCommasAndLineBreaks) {
    LanguageSource source;
    ASSERT_TRUE(source.ImportCsv(kTable));
    EXPECT_EQ(source.TermCount(), 2U);
    EXPECT_EQ(source.GetTranslation("Menu/Quit", "en"), "Quit,\nnow");
    EXPECT_EQ(source.GetTranslation("Greeting", "de"), "Hallo");
    EXPECT_EQ(source.GetTerm("Greeting")->description, "Said at the door, politely");
    // An empty cell is an untranslated text.
    EXPECT_FALSE(source.GetTranslation("Menu/Quit", "fr").has_value());
    // An unknown language and an unknown term give the same empty result as an untranslated cell.
    EXPECT_FALSE(source.GetTranslation("Greeting", "it").has_value());
    EXPECT_FALSE(source.GetTranslation("Nope", "en").has_value());
}

TEST(LanguageSourceTest, ShortRowsLeaveTheirMissingLanguagesUntranslated) {
    LanguageSource source;
    ASSERT_TRUE(source.ImportCsv("Key,Type,Desc,English [en],German [de]\nShort,Text,,Only English\n"));
    EXPECT_EQ(source.GetTranslation("Short", "en"), "Only English");
    EXPECT_FALSE(source.GetTranslation("Short", "de").has_value());
}

// The second table has English only, changes Greeting and adds New. Replace drops the old content:
// Greeting and New remain, and German is gone. Merge overwrites the English text but keeps German
// and Menu/Quit, which makes three terms. AddNewOnly also ends with three, but leaves Greeting as
// "Hello".
TEST(LanguageSourceTest, ReplaceMergeAndAddNewOnly) {
    const char* second = "Key,Type,Desc,English [en]\nGreeting,Text,,Hi\nNew,Text,,Fresh\n";
    struct Case {
        UpdateMode mode;
        const char* greetingEn;
        bool germanKept;
        std::size_t terms;
    };
    const Case cases[] = {
        {UpdateMode::Replace, "Hi", false, 2},
        {UpdateMode::Merge, "Hi", true, 3},
        {UpdateMode::AddNewOnly, "Hello", true, 3},
    };
    for (const Case& c : cases) {
        LanguageSource source;
        ASSERT_TRUE(source.ImportCsv(kTable));
        ASSERT_TRUE(source.ImportCsv(second, {}, c.mode));
        EXPECT_EQ(source.GetTranslation("Greeting", "en"), c.greetingEn);
        EXPECT_EQ(source.GetTranslation("Greeting", "de").has_value(), c.germanKept);
        EXPECT_EQ(source.TermCount(), c.terms);
        EXPECT_EQ(source.GetTranslation("New", "en"), "Fresh");
    }
}

// The category is joined to the key with a slash, and the bare key is no longer found.
TEST(LanguageSourceTest, CategoryPrefixesEveryKey) {
    LanguageSource source;
    ASSERT_TRUE(source.ImportCsv(kTable, "Extra"));
    EXPECT_TRUE(source.HasTerm("Extra/Greeting"));
    EXPECT_FALSE(source.HasTerm("Greeting"));
}

TEST(LanguageSourceTest, ATermListedTwiceKeepsItsLastLine) {
    LanguageSource source;
    ASSERT_TRUE(source.ImportCsv("Key,Type,Desc,English [en]\nA,Text,,first\nA,Text,,second\n"));
    EXPECT_EQ(source.TermCount(), 1U);
    EXPECT_EQ(source.GetTranslation("A", "en"), "second");
}

TEST(LanguageSourceTest, BadTablesAreRefusedAndLoseNothing) {
    LanguageSource source;
    ASSERT_TRUE(source.ImportCsv(kTable));
    // Refused in turn: empty text, a header without the Desc column, a quote that never closes,
    // and a language column whose name is blank. All go to the same source, so the check on
    // Greeting also shows that no refusal damaged it for the next.
    const char* bad[] = {
        "",
        "Key,Type\nA,Text\n",
        "Key,Type,Desc,English [en]\nA,Text,,\"never closed\n",
        "Key,Type,Desc,English [en], \nA,Text,,a,b\n",
    };
    for (const char* text : bad) {
        const ImportResult result = source.ImportCsv(text);
        EXPECT_FALSE(result) << text;
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(source.GetTranslation("Greeting", "en"), "Hello") << text;
    }
}

TEST(LanguageSourceTest, LanguagesCanBeSwitchedOff) {
    LanguageSource source;
    ASSERT_TRUE(source.ImportCsv(kTable));
    EXPECT_TRUE(source.SetLanguageEnabled("fr", false));
    // Index 2 is fr, the third language column of kTable.
    EXPECT_FALSE(source.Languages()[2].enabled);
    EXPECT_FALSE(source.SetLanguageEnabled("it", true));
}

}  // namespace
}  // namespace Platform::Localization
