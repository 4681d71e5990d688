/*
 * Checks sprite lookup by key, from small hand-made catalogs up to the ones the game ships. A
 * catalog keeps an ordered list of entries, which the editing and enumeration tests look at, and a
 * separate lookup table, which answers Resolve and the Try calls. Log entries count as results
 * here: a fallback answer warns, a miss without fallback is an error, and the Try calls stay
 * silent. Tests on shipped data must call UseShippedCatalogs before the first load, because it
 * copies the files into the content directory that Resources reads. The last tests reach catalogs
 * through the container, the dump command and the image swapper.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Utility/NotSupportedException.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/Inject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogDumpCommand.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Common/SpriteCatalogSpriteSwapper.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

using Platform::Engine::LogType;
using Platform::Ui::Sprite;
using Platform::Ui::SpritePtr;

// QUILL_SOURCE_DIR names the source root. Without it the path is relative to the working
// directory, so the tests on shipped data then have to be started from that root.
std::filesystem::path SourceContent() {
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content";
}

class SpriteCatalogTest : public Platform::Testing::UiFixture {
protected:
    // The game's own catalogs, as the build ships them.
    void UseShippedCatalogs() {
        // The parent directory has to exist first, because copy creates only the last directory of
        // its target. Without copy options an already existing target file is an error, so call
        // this once per content directory.
        std::filesystem::create_directories(ContentDir() / "Resources");
        std::filesystem::copy(SourceContent() / "Resources" / "SpriteCatalogs",
                              ContentDir() / "Resources" / "SpriteCatalogs");
    }
    void TearDown() override {
        // Resources is reached through static calls and so outlives the fixture object. It is
        // cleared here so that a text registered by one test does not answer a load in the next.
        Platform::Engine::Resources::Clear();
        UiFixture::TearDown();
    }

    // Four distinct sprites let each assertion tell which entry, or the fallback, gave the answer.
    const SpritePtr foo_ = Sprite::Create("Foo");
    const SpritePtr lower_ = Sprite::Create("abc");
    const SpritePtr upper_ = Sprite::Create("ABC");
    const SpritePtr fallback_ = Sprite::Create("Fallback");
};

// Each entry is filed under its key as spelled and under its lower-case form. "abc" files lower_
// under "abc", then "ABC" files upper_ under both "ABC" and "abc", so "abc" ends up giving upper_.
// The key asked for is not lower-cased itself: "FOO" matches neither "Foo" nor "foo" and falls
// back.
TEST_F(SpriteCatalogTest, KeysResolveAsSpelledOrAllLowerCaseAndTheLastLowerCaseFormWins) {
    auto catalog = SpriteCatalog::Create({{"Foo", foo_}, {"abc", lower_}, {"ABC", upper_}}, fallback_);
    struct Case {
        const char* key;
        SpritePtr expected;
        int warnings;
    };
    for (const Case& c : {Case{"Foo", foo_, 0}, Case{"foo", foo_, 0}, Case{"FOO", fallback_, 1},
                          Case{"ABC", upper_, 0}, Case{"abc", upper_, 0}, Case{"Abc", fallback_, 1}}) {
        SCOPED_TRACE(c.key);
        Logs().Clear();
        EXPECT_EQ(catalog->Resolve(c.key), c.expected);
        EXPECT_EQ((*catalog)[c.key], c.expected);
        // Resolve and the index operator both ran since the log was cleared, and each one warns on
        // a miss, so a case with one warning per lookup counts two.
        EXPECT_EQ(
            Logs().Count(LogType::Warning, std::string("Catalog doesn't contain an entry with key ") + c.key),
            2 * c.warnings);
    }
}

TEST_F(SpriteCatalogTest, AMissingKeyWithoutFallbackIsAnErrorAndGivesNoSprite) {
    auto catalog = SpriteCatalog::Create({{"Foo", foo_}});
    EXPECT_EQ(catalog->Resolve("Bar"), nullptr);
    // The message may arrive as an exception or as an error. The sum accepts either, but only one
    // of them and only once.
    EXPECT_EQ(Logs().Count(LogType::Exception, "Catalog doesn't contain an entry with key Bar") +
                  Logs().Count(LogType::Error, "Catalog doesn't contain an entry with key Bar"),
              1);
    EXPECT_EQ(Logs().Count(LogType::Warning), 0);
}

TEST_F(SpriteCatalogTest, TheTryLookupsLogNothingAndTellFallbackFromNothing) {
    auto catalog = SpriteCatalog::Create({{"Foo", foo_}}, fallback_);
    SpritePtr sprite;

    EXPECT_TRUE(catalog->TryResolve("foo", sprite));
    EXPECT_EQ(sprite, foo_);
    // The return value tells whether the key was found, and the sprite is filled in either way. A
    // caller that ignores the result still has the fallback to show.
    EXPECT_FALSE(catalog->TryResolve("Bar", sprite));
    EXPECT_EQ(sprite, fallback_);

    EXPECT_TRUE(catalog->TryGetValue("Foo", sprite));
    EXPECT_EQ(sprite, foo_);
    EXPECT_FALSE(catalog->TryGetValue("", sprite));
    EXPECT_EQ(sprite, fallback_);
    // For an unknown key TryGetValue overwrites the sprite with null, where TryResolve above gave
    // the fallback. The variable held the fallback just before, so null proves that it was
    // written.
    EXPECT_FALSE(catalog->TryGetValue("Bar", sprite));
    EXPECT_EQ(sprite, nullptr);
    // The log was not cleared on the way, so this covers all the lookups above.
    EXPECT_TRUE(Logs().Entries().empty());
}

TEST_F(SpriteCatalogTest, ListEditsReachTheLookupOnlyThroughAddOfAKeyAndSprite) {
    auto catalog = SpriteCatalog::Create({{"Foo", foo_}}, fallback_);
    const SpritePtr replacement = Sprite::Create("Replacement");

    catalog->Set("FOO", replacement);  // replaces the entry matching without regard to case
    EXPECT_EQ(catalog->Count(), 1);
    EXPECT_EQ(catalog->Keys(), (std::vector<std::string>{"FOO"}));
    // Set changed the list, yet the lookup still answers from its earlier build: "Foo" gives foo_
    // and not the replacement.
    EXPECT_EQ(catalog->Resolve("Foo"), foo_);
    // Adding a pair only appends to the list, so the lookup does not know "Pair" yet.
    catalog->Add(SpriteCatalog::KeyValuePair("Pair", lower_));
    SpritePtr sprite;
    EXPECT_FALSE(catalog->TryGetValue("Pair", sprite));
    EXPECT_TRUE(catalog->Remove("FOO"));
    EXPECT_EQ(catalog->Resolve("Foo"), foo_);  // a build never drops a key

    // Adding a key with a sprite rebuilds the lookup from the whole list. That is why "Pair",
    // appended earlier, becomes visible together with "Added".
    catalog->Add("Added", upper_);
    EXPECT_EQ(catalog->Resolve("Added"), upper_);
    EXPECT_EQ(catalog->Resolve("Pair"), lower_);
}

TEST_F(SpriteCatalogTest, ContainsAndRemoveAreExactAndRemovingAPairIsNotSupported) {
    // The list accepts a repeated key, which the removal below depends on.
    auto catalog = SpriteCatalog::Create({{"Foo", foo_}, {"Foo", lower_}});

    EXPECT_TRUE(catalog->ContainsKey("Foo"));
    EXPECT_FALSE(catalog->ContainsKey("foo"));
    // Only the key of the pair is compared: no entry holds upper_, and the answer is still true.
    EXPECT_TRUE(catalog->Contains({"Foo", upper_}));
    EXPECT_FALSE(catalog->Remove("foo"));
    EXPECT_THROW((void)catalog->Remove(SpriteCatalog::KeyValuePair("Foo", foo_)),
                 Common::NotSupportedException);
    // Removes the first match only, so the second "Foo" with lower_ stays.
    EXPECT_TRUE(catalog->Remove("Foo"));
    EXPECT_EQ(catalog->Values(), (std::vector<SpritePtr>{lower_}));
    EXPECT_FALSE(catalog->IsReadOnly());
    catalog->Clear();
    EXPECT_EQ(catalog->Count(), 0);
}

TEST_F(SpriteCatalogTest, CopyToAndEnumerationGiveTheEntriesInListOrder) {
    auto catalog = SpriteCatalog::Create({{"b", foo_}, {"a", lower_}, {"c", upper_}});
    // The keys are deliberately out of alphabetical order, so a sorted copy would not match.
    const std::vector<SpriteCatalog::KeyValuePair> expected{{"b", foo_}, {"a", lower_}, {"c", upper_}};

    std::vector<SpriteCatalog::KeyValuePair> array(4);
    // Three entries from index 1 fill slots 1 to 3 of the four. From index 2 they would need a
    // fifth slot, which is why the next call throws.
    catalog->CopyTo(array, 1);
    EXPECT_EQ(std::vector<SpriteCatalog::KeyValuePair>(array.begin() + 1, array.end()), expected);
    EXPECT_THROW(catalog->CopyTo(array, 2), std::out_of_range);

    std::vector<SpriteCatalog::KeyValuePair> enumerated;
    for (const auto& pair : catalog->GetEnumerator()) {
        enumerated.push_back(pair);
    }
    EXPECT_EQ(enumerated, expected);
}

TEST_F(SpriteCatalogTest, ABrokenOrMissingCatalogFileGivesAnEmptyCatalogAndOneErrorNamingIt) {
    // The text breaks off inside an entry, so it cannot be parsed. "SpriteCatalogs/Absent" is
    // never registered at all.
    Platform::Engine::Resources::RegisterText("SpriteCatalogs/Broken", R"({"Catalog": [{"Key": "SC", )");
    for (const std::string path : {"SpriteCatalogs/Broken", "SpriteCatalogs/Absent"}) {
        SCOPED_TRACE(path);
        Logs().Clear();
        const auto catalog = SpriteCatalog::Load(path);
        EXPECT_EQ(catalog->Count(), 0);
        EXPECT_EQ(catalog->Fallback, nullptr);
        // This miss logs an error of its own, but that message names the key and not the path, so
        // the count below still finds just the one from Load.
        EXPECT_EQ(catalog->Resolve("SC"), nullptr);
        EXPECT_EQ(Logs().Count(LogType::Exception, path) + Logs().Count(LogType::Error, path), 1);
    }
}

TEST_F(SpriteCatalogTest, ALoadedCatalogKeepsItsOrderAndWritesBackTheSameForm) {
    const std::string text =
        R"({"Catalog":[{"Key":"SC","Sprite":"Resources/Coins"},{"Key":"none","Sprite":""}],"Fallback":"Icons/Unknown"})";
    Platform::Engine::Resources::RegisterText("SpriteCatalogs/Small", text);

    const auto catalog = SpriteCatalog::Load("SpriteCatalogs/Small");

    EXPECT_EQ(catalog->Resolve("sc")->Key(), "Resources/Coins");
    EXPECT_EQ(catalog->Resolve("none"), nullptr);
    // Comparing parsed values ignores spacing and the order of object members, while the order of
    // the entries in the array still counts.
    EXPECT_EQ(nlohmann::json::parse(catalog->ToJson()), nlohmann::json::parse(text));
    EXPECT_EQ(nlohmann::json::parse(SpriteCatalog::Create()->ToJson())["Fallback"], nullptr);
}

// Every shipped catalog reads cleanly, has a fallback, and shows sprites the sprite table knows.
TEST_F(SpriteCatalogTest, TheShippedCatalogsReadCleanlyAndPointAtKnownSprites) {
    UseShippedCatalogs();
    std::ifstream spritesFile(SourceContent() / "sprites" / "sprites.json");
    const auto sprites = nlohmann::json::parse(spritesFile)["sprites"];
    for (const std::string_view id : SpriteCatalogInstaller::CatalogIds) {
        SCOPED_TRACE(std::string(id));
        const auto catalog = SpriteCatalog::Load(SpriteCatalogInstaller::ResourcePath(id));
        // A fatal check, because the next line dereferences the fallback. The check on each sprite
        // in the loop is fatal for the same reason.
        ASSERT_NE(catalog->Fallback, nullptr);
        EXPECT_TRUE(sprites.contains(catalog->Fallback->Key())) << catalog->Fallback->Key();
        for (const SpritePtr& sprite : catalog->Values()) {
            ASSERT_NE(sprite, nullptr);
            EXPECT_TRUE(sprites.contains(sprite->Key())) << sprite->Key();
        }
    }
    // Covers every load in the loop, so a catalog that was read with a complaint fails here even
    // if its sprites are known.
    EXPECT_TRUE(Logs().Entries().empty());

    const auto resources = SpriteCatalog::Load("SpriteCatalogs/ResourceSpriteCatalog");
    for (const char* code : {"experience", "EN", "SC", "HC", "RES_BingoBalls"}) {
        EXPECT_TRUE(resources->ContainsKey(code)) << code;
    }
    EXPECT_EQ(resources->Resolve("SC")->Key(), "Resources/Coins");
}

TEST_F(SpriteCatalogTest, TheLanguageIconsCoverEveryLanguageOfTheTermTable) {
    UseShippedCatalogs();
    std::ifstream table(SourceContent() / "localization.csv");
    std::string header;
    std::getline(table, header);
    std::set<std::string> codes;
    // Collects the text between each pair of brackets in the header row. In "Key,English [en]" the
    // brackets stand at 12 and 15, so substr(13, 2) gives "en".
    for (std::size_t open = header.find('['); open != std::string::npos; open = header.find('[', open + 1)) {
        codes.insert(header.substr(open + 1, header.find(']', open) - open - 1));
    }
    // Without this check an unreadable table would show up only as a confusing mismatch below.
    ASSERT_FALSE(codes.empty());

    const auto icons = SpriteCatalog::Load("SpriteCatalogs/LanguageIconSpriteCatalog");

    const auto keys = icons->Keys();
    // Set equality works both ways: a language without an icon fails, and so does an icon without
    // a language.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), codes);
}

// Takes the resource catalog by its id, as features do.
struct ResourceIconUser {
    using Inject =
        Platform::Di::Inject<Platform::Di::Id<SpriteCatalogInstaller::ResourceSpriteCatalog, SpriteCatalog>>;
    // The single parameter matches the single Id entry in Inject. The id is needed because several
    // bindings share the type SpriteCatalog.
    explicit ResourceIconUser(std::shared_ptr<SpriteCatalog> catalog) : catalog(std::move(catalog)) {}
    std::shared_ptr<SpriteCatalog> catalog;
};

TEST_F(SpriteCatalogTest, TheInstallerBindsEachCatalogByIdLoadedOnFirstRequestAndKept) {
    UseShippedCatalogs();
    auto container = Platform::Di::Container::Create();
    container->Install<SpriteCatalogInstaller>();
    container->Bind<ResourceIconUser>().AsSingle();
    // Must run before the text is registered. If the installer loaded its catalogs here, misc
    // would hold the shipped entries instead of the single key "k".
    container->ResolveRoots();
    // Read when first asked for, so a text registered now is what the catalog holds.
    Platform::Engine::Resources::RegisterText(
        "SpriteCatalogs/MiscSpriteCatalog",
        R"({"Catalog":[{"Key":"k","Sprite":"Icons/Info"}],"Fallback":null})");

    const auto misc = container->ResolveId<SpriteCatalog>(SpriteCatalogInstaller::MiscSpriteCatalog);

    EXPECT_EQ(misc->Keys(), (std::vector<std::string>{"k"}));
    // The constant and the plain string name the same binding, and a second request gives the same
    // object instead of loading again.
    EXPECT_EQ(container->ResolveId<SpriteCatalog>("MiscSpriteCatalog"), misc);
    const auto resources = container->Resolve<ResourceIconUser>()->catalog;
    EXPECT_EQ(resources, container->ResolveId<SpriteCatalog>("ResourceSpriteCatalog"));
    EXPECT_NE(resources, misc);
    EXPECT_TRUE(resources->ContainsKey("SC"));
}

TEST_F(SpriteCatalogTest, TheDumpListsACatalogAndRefusesAnIdWithoutOne) {
    UseShippedCatalogs();
    auto container = Platform::Di::Container::Create();
    container->Install<SpriteCatalogInstaller>();
    container->ResolveRoots();
    const SpriteCatalogDumpCommand command(*container);

    const auto dump = nlohmann::json::parse(command.Dump("ResourceSpriteCatalog"));
    // The entry count and the position of "SC" come from the shipped catalog, so adding or moving
    // its entries means changing these lines too.
    ASSERT_EQ(dump["Catalog"].size(), 6U);
    EXPECT_EQ(dump["Catalog"][2], (nlohmann::json{{"Key", "SC"}, {"Sprite", "Resources/Coins"}}));
    EXPECT_EQ(dump["Fallback"], "Icons/Unknown");
    try {
        (void)command.Dump("NoSuchCatalog");
        // FAIL records the failure and returns from the test, so the catch block runs only for a
        // real ScriptFailure.
        FAIL() << "no failure";
    } catch (const Platform::Automation::ScriptFailure& failure) {
        EXPECT_EQ(failure.ExitCode(), Platform::Automation::ScriptFailure::kScriptError);
        EXPECT_NE(std::string(failure.what()).find("NoSuchCatalog"), std::string::npos);
    }
}

TEST_F(SpriteCatalogTest, TheSwapperShowsTheCatalogSpriteOnItsOwnImageUnlessGivenAnother) {
    auto catalog = SpriteCatalog::Create({{"Foo", foo_}}, fallback_);
    auto& image = Platform::Ui::UiFactory::CreateImage(static_cast<Platform::Engine::Transform&>(Root()),
                                                       "Logo", {100, 100});
    auto& swapper = image.GetGameObject().AddComponent<SpriteCatalogSpriteSwapper>();
    swapper.Catalog = catalog;

    // Target is not set yet, so the swapper changes the image on its own game object.
    swapper.SetSprite("foo");
    EXPECT_EQ(image.GetSprite(), foo_);

    auto& other = Platform::Ui::UiFactory::CreateImage(static_cast<Platform::Engine::Transform&>(Root()),
                                                       "Other", {100, 100});
    swapper.Target = &other;
    // With Target set only that image changes. The key is missing, so it gets the fallback, while
    // the first image keeps foo_.
    swapper.SetSprite("missing");
    EXPECT_EQ(other.GetSprite(), fallback_);
    EXPECT_EQ(image.GetSprite(), foo_);
    EXPECT_EQ(swapper.SpriteCatalog(), catalog);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
