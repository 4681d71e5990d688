/*
 * Checks which town names are refused and with what message, first against a word list given in
 * code and then against one loaded from a file. The table pairs a name with its expected refusal,
 * and the parameterized test runs once for each pair.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "CoreHarness.h"
#include "server/TownNameRules.h"

namespace Quillmoor::Server {
namespace {

struct NameCase {
    std::string name;
    // Empty when the name is acceptable, otherwise the exact message expected.
    std::optional<std::string> refusal;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NameCase.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << '"' << c.name << '"';
}

class TownNameRulesCases : public ::testing::TestWithParam<NameCase> {};

TEST_P(TownNameRulesCases, ReportsTheFirstRuleBroken) {
    // The mixed case of "Darn" is deliberate test data: "DARNville" must match it whatever the
    // case on either side.
    const TownNameRules rules({"Darn", "heck"});
    EXPECT_EQ(rules.Check(GetParam().name), GetParam().refusal) << GetParam().name;
}

// Lengths from 4 to 20 pass: "Town_0123456789abcde" is 5 + 10 + 5 = 20 characters, and the
// alphabet up to u is 21.
INSTANTIATE_TEST_SUITE_P(
    Names, TownNameRulesCases,
    ::testing::Values(NameCase{"", "invalid town name:too short"},
                      NameCase{"abc", "invalid town name:too short"}, NameCase{"abcd", std::nullopt},
                      NameCase{"Town_0123456789abcde", std::nullopt},
                      NameCase{"abcdefghijklmnopqrstu", "invalid town name:too long"},
                      NameCase{"a b c d", "invalid town name:invalid characters"},
                      NameCase{"Town!", "invalid town name:invalid characters"},
                      NameCase{"Ünter", "invalid town name:invalid characters"},
                      // Two emoji are four UTF-16 units: long enough, but not allowed characters.
                      NameCase{"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "invalid town name:invalid characters"},
                      // Length is checked before characters, and characters before words.
                      NameCase{"a b", "invalid town name:too short"},
                      NameCase{"darn darn", "invalid town name:invalid characters"},
                      NameCase{"DARNville", "invalid town name:profanities"},
                      NameCase{"my-Heck_town", "invalid town name:profanities"}));

TEST(TownNameRules, LoadsWordsSkippingCommentsAndBlankLines) {
    Testing::ScratchFolder folder;
    const auto file = folder.Path() / "words.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it. Spaces and the carriage return around "gosh" must be trimmed for the match below.
    std::ofstream(file) << "# comment\n\n  gosh  \r\nheck\n";
    auto rules = TownNameRules::Load(file);
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules.Value().Check("OhGoshTown"), "invalid town name:profanities");
    EXPECT_EQ(rules.Value().Check("commentTown"), std::nullopt);
    EXPECT_FALSE(TownNameRules::Load(folder.Path() / "missing.txt"));
}

}  // namespace
}  // namespace Quillmoor::Server
