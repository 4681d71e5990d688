/*
 * Covers the town name rules, the price of a change, the settings loader and the generator of
 * default names. The aggregate tests write a name and change count into an in-memory save and then
 * ask the aggregate, which reads that same save, for its verdict. Name rules run as a table in
 * which each row lists the decline reasons it expects, in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Core/Random.h"
#include "Platform/Engine/Resources.h"
#include "ProfileTestSupport.h"
#include "Quillmoor/PlayerProfile/Commands/SetTownNameCommand.h"
#include "Quillmoor/PlayerProfile/DefaultTownNameGenerator.h"
#include "Quillmoor/PlayerProfile/PlayerProfileAggregate.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSettings.h"

namespace Tarnwick::Quillmoor::PlayerProfile {
namespace {

using Platform::Engine::LogType;
using Reason = PlayerProfileTypeDefitions::NameDeclineReasonType;
using Testing::MemorySaveController;

class PlayerProfileAggregateTest : public ::testing::Test {
protected:
    // The command has to run first, since it puts the profile in the save. The count is written
    // afterwards, so it has the requested value whatever the command did to it.
    void SaveName(const std::string& name, int32_t changeCount) {
        saves->ModifySave(SetTownNameCommand(name));
        Testing::ProfileSaveOf(*saves)->SetTownNameChangeCount(changeCount);
    }

    std::shared_ptr<MemorySaveController> saves = std::make_shared<MemorySaveController>();
    std::shared_ptr<PlayerProfileSettings> settings = std::make_shared<PlayerProfileSettings>();
    // Has to stay below settings and saves, because members initialise in declaration order and it
    // receives both.
    PlayerProfileAggregate aggregate{settings, saves};
};

// name becomes part of the test's name, so it may hold letters and digits only and must be unique
// in the table. Empty reasons mean the target is accepted.
struct RuleCase {
    const char* name;
    std::string target;
    std::vector<Reason> reasons;
};

class LocalNameRulesTest : public PlayerProfileAggregateTest,
                           public ::testing::WithParamInterface<RuleCase> {};

// "Elmwood" is saved first so the last two rows have a current name to match; that comparison is
// case-sensitive.
TEST_P(LocalNameRulesTest, ReportsEveryBrokenRuleInOrder) {
    SaveName("Elmwood", 0);
    EXPECT_EQ(aggregate.GetLocalDeclineReason(GetParam().target), GetParam().reasons);
}

// The rows pin both length limits: three units are too short and four are enough, twenty pass and
// twenty-one are too long. The emoji row has three visible characters but 2 + 2 = 4 units, so it
// is not too short. In the accented row the literal is split before "dz" because d is a hex digit
// and would otherwise be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Names, LocalNameRulesTest,
    ::testing::Values(RuleCase{"LettersAndAnUnderscore", "Oak_wood", {}},
                      RuleCase{"DigitsAndAHyphen", "Elm-2024", {}},
                      RuleCase{"TwoLetters", "ab", {Reason::TooShort}},
                      RuleCase{"Empty", "", {Reason::TooShort}},
                      RuleCase{"TwentyOneLetters", std::string(21, 'q'), {Reason::TooLong}},
                      RuleCase{"TwentyLetters", std::string(20, 'q'), {}},
                      RuleCase{"ASpaceInside", "ab c1", {Reason::SpecialCharacters}},
                      RuleCase{"ShortWithASpace", "a c", {Reason::TooShort, Reason::SpecialCharacters}},
                      // Checked as given: a leading space is not trimmed away.
                      RuleCase{"LeadingSpace", " Elmwood", {Reason::SpecialCharacters}},
                      // Lengths are UTF-16 units, not bytes: four letters of seven bytes are long enough...
                      RuleCase{"AccentedLettersCountOnce",
                               "\xC5\x81\xC3\xB3"
                               "dz",
                               {Reason::SpecialCharacters}},
                      // ...twenty of forty bytes are not too long, and an emoji counts twice.
                      RuleCase{"TwentyAccentedLetters",
                               [] {
                                   std::string text;
                                   for (int i = 0; i < 20; ++i) {
                                       text += "\xC3\xA9";
                                   }
                                   return text;
                               }(),
                               {Reason::SpecialCharacters}},
                      RuleCase{"EmojiTakesTwoUnits", "ab\xF0\x9F\x8C\xB3", {Reason::SpecialCharacters}},
                      RuleCase{"TheShownName", "Elmwood", {Reason::SameAsCurrent}},
                      RuleCase{"TheShownNameInOtherCase", "elmwood", {}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerProfileAggregateTest, WithoutASavedNameTheDefaultIsShownAndCountsAsCurrent) {
    EXPECT_EQ(aggregate.GetDisplayName(), "Quillmoor");
    EXPECT_EQ(aggregate.GetLocalDeclineReason("Quillmoor"), std::vector<Reason>{Reason::SameAsCurrent});
    // A profile without a name still shows the default.
    saves->ModifySave(SetTownNameCommand("Elmwood"));
    // The profile remains and just its name is removed, which is a different state from the
    // untouched save at the top.
    Testing::ProfileSaveOf(*saves)->SetTownName(std::nullopt);
    EXPECT_EQ(aggregate.GetDisplayName(), "Quillmoor");
}

TEST_F(PlayerProfileAggregateTest, TheFirstChangeIsFreeAndEveryLaterOneCostsTheSettingsPrice) {
    EXPECT_EQ(aggregate.GetChangePrice(), 0);  // no profile yet
    // The price does not grow with the count: one earlier change costs 50, and so do four.
    for (const auto& [count, price] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 50}, {4, 50}}) {
        SaveName("Elmwood", count);
        EXPECT_EQ(aggregate.GetChangePrice(), price) << "after " << count << " changes";
    }
}

TEST(PlayerProfileSettingsTest, ReadsTheBuildResourceAndFallsBackWithOneError) {
    Testing::ScopedLogCapture capture;
    Platform::Engine::Resources::RegisterText("Tests/PlayerProfileSettings",
                                              R"({"DefaultTownName":"Harbour","SecondChangeCost":80})");
    const auto read = PlayerProfileSettings::Load("Tests/PlayerProfileSettings");
    EXPECT_EQ(read.DefaultTownName, "Harbour");
    EXPECT_EQ(read.SecondChangeCost, 80);
    EXPECT_EQ(capture.logs->Entries().size(), 0u);

    // One load has no resource and the other a text where a number belongs. Both return the
    // complete set of defaults.
    for (const auto& fallback : {PlayerProfileSettings::Load("Tests/NoSuchSettings"),
                                 PlayerProfileSettings::FromJson(R"({"SecondChangeCost":"many"})")}) {
        EXPECT_EQ(fallback.DefaultTownName, "Quillmoor");
        EXPECT_EQ(fallback.SecondChangeCost, 50);
    }
    // Two failed loads, one entry each. The sum accepts either log type, so it fixes the number of
    // reports and not their kind.
    EXPECT_EQ(capture.logs->Count(LogType::Exception) + capture.logs->Count(LogType::Error), 2);
}

TEST(DefaultTownNameGeneratorTest, NamesAreTownAndFifteenHexCharactersDrawnFromTheSource) {
    // The fixed seed makes the run repeatable, so the checks on all 16 characters and 200 distinct
    // names cannot fail by chance.
    Platform::Random random(42);
    std::set<char> seen;
    std::set<std::string> names;
    for (int i = 0; i < 200; ++i) {
        const std::string name = DefaultTownNameGenerator::GenerateNewDefaultName(random);
        ASSERT_TRUE(Testing::IsDefaultTownName(name)) << name;
        // Skips the five-character prefix, so the set holds drawn characters only: 200 names of 15
        // give 3000 draws.
        seen.insert(name.begin() + 5, name.end());
        names.insert(name);
    }
    EXPECT_EQ(seen.size(), 16u);  // every character can come up
    EXPECT_EQ(names.size(), 200u);

    // The same source state gives the same name: the draws are the source's, not a private generator's.
    Platform::Random first(7);
    Platform::Random second(7);
    EXPECT_EQ(DefaultTownNameGenerator::GenerateNewDefaultName(first),
              DefaultTownNameGenerator::GenerateNewDefaultName(second));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerProfile
