#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/Config/ILevelRestrictionConfig.h"
#include "Quillmoor/Config/LevelRestrictionConfig.h"
#include "Quillmoor/Config/LevelRestrictionConfigAttribute.h"
#include "Quillmoor/Config/LevelRestrictionConfigAttributeExtension.h"
#include "Quillmoor/Config/LocalizedWithParamsConfigAttribute.h"
#include "Quillmoor/Config/RegexValidationConfig.h"
#include "Quillmoor/Config/RegexValidationConfigExtensions.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Config {
namespace {

using Platform::Engine::LogType;

// Turns an empty option into a visible marker, so it cannot be confused with an option that holds
// an empty string.
std::string OrNone(const Tarnwick::Common::Option<std::string>& text) {
    return text.GetOrElse(std::string("<none>"));
}

// Sets the identifier alone and leaves IsEnabled at its default. The rules below still return
// these errors, so validation does not depend on that flag being set.
std::shared_ptr<LocalizedWithParamsConfigAttribute> Error(std::string identifier) {
    auto error = std::make_shared<LocalizedWithParamsConfigAttribute>();
    error->SetIdentifier(std::move(identifier));
    return error;
}

std::string ErrorOf(
    const Tarnwick::Common::Option<std::shared_ptr<const ILocalizedWithParamsConfigAttribute>>& result) {
    return result.Match([](const auto& error) { return error->Identifier(); },
                        [] { return std::string("<none>"); });
}

TEST(ConfigAttributeJsonTest, ValidationRuleReadsItsNestedErrorAndParameters) {
    const auto rule = Platform::Json::FromJson<RegexValidationConfig>(
        R"({"Regex":"bad","LocalizedError":{"IsEnabled":true,"Identifier":"ERR_NAME",
            "Parameters":[{"Key":"min","Value":"3"},{"Key":"max","Value":"16"}]}})");
    // Value() is read from here on, so a failed parse has to end the test; the parser's message is
    // printed with it.
    ASSERT_TRUE(rule) << rule.Error().ToString();
    EXPECT_EQ(OrNone(rule.Value().Regex()), "bad");
    const auto error = rule.Value().LocalizedError();
    // MatchSome skips its callback on an empty option, so without this check the expectations
    // inside could be passed over silently.
    ASSERT_TRUE(error.HasValue());
    error.MatchSome([](const auto& value) {
        EXPECT_EQ(value->Identifier(), "ERR_NAME");
        EXPECT_EQ(value->Parameters(), (std::vector<ConfigParameter>{{"min", "3"}, {"max", "16"}}));
    });
}

TEST(ConfigAttributeJsonTest, AbsentOrBlankMembersReadAsNone) {
    // The raw string hands the backslash and t to the JSON reader, which decodes them to a tab.
    // The pattern is therefore whitespace alone and has to read as none, just like the absent
    // error.
    const auto rule = Platform::Json::FromJson<RegexValidationConfig>(R"({"Regex":"  \t"})");
    ASSERT_TRUE(rule);
    EXPECT_FALSE(rule.Value().Regex().HasValue());
    EXPECT_FALSE(rule.Value().LocalizedError().HasValue());

    const auto error = Platform::Json::FromJson<LocalizedWithParamsConfigAttribute>(R"({"Identifier":"X"})");
    ASSERT_TRUE(error);
    // A missing list reads as empty and a missing flag as false, so a sparse record is still a
    // valid one.
    EXPECT_TRUE(error.Value().Parameters().empty());
    EXPECT_FALSE(error.Value().IsEnabled);
}

TEST(ConfigAttributeJsonTest, LevelRangeReadsBothBounds) {
    const auto range = Platform::Json::FromJson<LevelRestrictionConfigAttribute>(
        R"({"IsEnabled":true,"Min":{"Level":5,"FallbackIdentifier":"easy"},"Max":{"Level":10,"FallbackIdentifier":""}})");
    ASSERT_TRUE(range) << range.Error().ToString();
    EXPECT_TRUE(range.Value().IsEnabled());
    EXPECT_TRUE(range.Value().Min().HasValue());
    // A bound without a fallback restricts nothing, so it is not offered at all.
    EXPECT_FALSE(range.Value().Max().HasValue());
}

struct FallbackCase {
    const char* name;
    Tarnwick::Common::Option<LevelRestrictionConfig> min;
    Tarnwick::Common::Option<LevelRestrictionConfig> max;
    int32_t level;
    std::string expected;
};

// Copies a bound into the shared form the range takes; null stands for a missing bound.
std::shared_ptr<LevelRestrictionConfig> Bound(const Tarnwick::Common::Option<LevelRestrictionConfig>& bound) {
    return bound.Match(
        [](const LevelRestrictionConfig& b) { return std::make_shared<LevelRestrictionConfig>(b); },
        [] { return std::shared_ptr<LevelRestrictionConfig>(); });
}

// Both limits belong to the allowed range. With a minimum of 5, level 4 gives "below" and level 5
// gives nothing; with a maximum of 10, level 11 gives "above" and level 10 gives nothing. A blank
// fallback restricts nothing, even at level 1 under a minimum of 5.
TEST(LevelRestrictionTest, FallbackAppliesOnlyStrictlyOutsideTheRange) {
    const LevelRestrictionConfig min5(5, "below");
    const LevelRestrictionConfig max10(10, "above");
    const std::vector<FallbackCase> cases = {
        {"below min", min5, {}, 4, "below"},
        {"at min", min5, {}, 5, "<none>"},
        {"above max", {}, max10, 11, "above"},
        {"at max", {}, max10, 10, "<none>"},
        {"inside both", min5, max10, 7, "<none>"},
        {"min wins below", min5, max10, 1, "below"},
        {"blank min fallback", LevelRestrictionConfig(5, " "), {}, 1, "<none>"},
        {"no bounds", {}, {}, 100, "<none>"},
    };
    for (const auto& c : cases) {
        // The switch is the caller's to check: a disabled range still answers.
        const LevelRestrictionConfigAttribute range(false, Bound(c.min), Bound(c.max));
        EXPECT_EQ(OrNone(LevelRestrictionConfigAttributeExtension::GetFallbackIfApplicable(range, c.level)),
                  c.expected)
            << c.name;
    }
}

// The log handler is shared by the whole process, so the old one is saved before the capture goes
// in and put back afterwards. Otherwise later tests would log into this fixture's capture.
class ValidateTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = Platform::Engine::Debug::GetLogHandler();
        Platform::Engine::Debug::SetLogHandler(logs);
    }
    void TearDown() override { Platform::Engine::Debug::SetLogHandler(previous); }

    std::shared_ptr<Platform::Testing::LogCapture> logs = std::make_shared<Platform::Testing::LogCapture>();
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous;
};

TEST_F(ValidateTest, FirstMatchingRuleInOrderGivesItsError) {
    // "admin7" matches all three patterns and gets RESERVED because that rule comes first.
    // "myadmin" fails the anchored rule, has no digit, and falls through to LETTER_A.
    const std::vector<RegexValidationConfig> rules = {
        {"^admin", Error("RESERVED")},
        {"[0-9]", Error("DIGITS")},
        {"a", Error("LETTER_A")},
    };
    struct Case {
        const char* input;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{{"admin7", "RESERVED"},
                                           {"team7a", "DIGITS"},   // two rules match: the first wins
                                           {"bravo", "LETTER_A"},  // unanchored: found mid-text
                                           {"BRAVO", "<none>"},    // case-sensitive
                                           {"myadmin", "LETTER_A"},
                                           {"", "<none>"}}) {
        EXPECT_EQ(ErrorOf(RegexValidationConfigExtensions::Validate(rules, c.input)), c.expected) << c.input;
    }
}

TEST_F(ValidateTest, FirstMatchWithoutErrorRecordStopsTheSearch) {
    // Both rules match, but the first has no error record. The search still ends there, so the
    // result is empty and not LATER.
    const std::vector<RegexValidationConfig> rules = {{"x", nullptr}, {"x", Error("LATER")}};
    EXPECT_FALSE(RegexValidationConfigExtensions::Validate(rules, "xyz").HasValue());
}

TEST_F(ValidateTest, SharedRulesWithGapsAreReadInOrder) {
    // A null entry in the list is stepped over, and the rule after it still applies.
    const std::vector<std::shared_ptr<const IRegexValidationConfig>> rules = {
        nullptr, std::make_shared<RegexValidationConfig>("z", Error("Z"))};
    EXPECT_EQ(ErrorOf(RegexValidationConfigExtensions::Validate(rules, "fizz")), "Z");
}

TEST_F(ValidateTest, BlankPatternIsPassedOver) {
    // An empty regex would match any text, so a rule left blank in the config would reject every
    // input if it were not passed over.
    const std::vector<RegexValidationConfig> rules = {{"", Error("BLANK")}, {"y", Error("Y")}};
    EXPECT_EQ(ErrorOf(RegexValidationConfigExtensions::Validate(rules, "y")), "Y");
}

TEST_F(ValidateTest, InvalidPatternIsSkippedAndReportedOnce) {
    // The bracket is never closed, so this pattern cannot compile. The rule drops out and the next
    // one still decides.
    const std::vector<RegexValidationConfig> rules = {{"([a-z", Error("BROKEN")}, {"q", Error("Q")}};
    // Three calls meet the same broken pattern but log it once, so the failure has to be
    // remembered from one call to the next. "broken" contains no q and therefore gives no error.
    for (const char* input : {"quest", "quiet", "broken"}) {
        EXPECT_EQ(ErrorOf(RegexValidationConfigExtensions::Validate(rules, input)),
                  input[0] == 'q' ? "Q" : "<none>");
    }
    EXPECT_EQ(logs->Count(LogType::Exception, "([a-z"), 1) << "every name typed checks it again";
}

TEST_F(ValidateTest, UnicodePatternsMatchWholeCharacters) {
    // The first input has three characters but six bytes in UTF-8, so it matches only when the
    // pattern counts characters. The second has five characters, misses the first rule, and
    // reaches the second through its capital Ä.
    const std::vector<RegexValidationConfig> rules = {{"^.{3}$", Error("THREE")},
                                                      {"\\p{Lu}", Error("UPPER")}};
    EXPECT_EQ(ErrorOf(RegexValidationConfigExtensions::Validate(rules, "äöü")), "THREE");
    EXPECT_EQ(ErrorOf(RegexValidationConfigExtensions::Validate(rules, "abcdÄ")), "UPPER");
}

TEST_F(ValidateTest, InvalidUtf8InputDoesNotMatchOrFail) {
    const std::vector<RegexValidationConfig> rules = {{"^ok$", Error("OK")}};
    // The bytes FF and FE cannot occur in valid UTF-8. Validation has to answer with no match
    // instead of throwing.
    EXPECT_FALSE(RegexValidationConfigExtensions::Validate(rules, std::string("\xff\xfe", 2)).HasValue());
}

TEST_F(ValidateTest, RunawayPatternCountsAsNoMatchWithWarning) {
    // The nested repeat can split the 40 letters in 2^39 ways, and the "!" after them makes
    // attempts to reach the end fail. The matcher gives up at its limit, which counts as no match
    // and logs one warning, and the second rule then finds the final b.
    const std::vector<RegexValidationConfig> rules = {{"(a+)+$", Error("HANG")}, {"b", Error("B")}};
    const std::string input = std::string(40, 'a') + "!b";
    EXPECT_EQ(ErrorOf(RegexValidationConfigExtensions::Validate(rules, input)), "B");
    EXPECT_EQ(logs->Count(LogType::Warning, "match limit"), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Config
