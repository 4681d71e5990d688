/*
 * Checks how the teams configuration gets from the game's document into the container, and what
 * follows from it for names and error texts. The installer binds the configuration if its table
 * can be read; readers work on the optional result and fall back to defaults without it, while the
 * name validator can be resolved either way. The later tests leave the container out and give
 * hand-made rules to the validator and to the errors of the create and edit screens. Both use a
 * rule alike: the first pattern that matches decides the term and its parameters. Describe() turns
 * the errors into plain texts for comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/Config/ConfigParameter.h"
#include "Quillmoor/Teams/ITeamNameValidator.h"
#include "Quillmoor/Teams/ITeamsConfig.h"
#include "Quillmoor/Teams/TeamNameValidator.h"
#include "Quillmoor/Teams/TeamServiceError.h"
#include "Quillmoor/Teams/TeamsConfigOptionExtensions.h"
#include "Quillmoor/Teams/TeamsCreateError.h"
#include "Quillmoor/Teams/TeamsEditError.h"
#include "Quillmoor/Teams/TeamsInstaller.h"
#include "Support/FakeTeamsConfig.h"
#include "Support/GameConfigFixture.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

using Config::ConfigParameter;
using Platform::Engine::LogType;
using Quillmoor::Testing::FakeTeamsConfig;
using Parameters = std::vector<ConfigParameter>;

// The error's term and parameters as one text: "TERM{KEY=VALUE,...}", "<none>" for no error.
template <class TError>
std::string Describe(const Tarnwick::Common::Option<TError>& error) {
    // A comma follows each parameter, the last one too, so one parameter reads "{MIN=3,}" and none
    // reads "{}".
    return error.Match(
        [](const TError& e) {
            std::string text = e.Identifier() + "{";
            for (const auto& parameter : e.Parameters()) {
                text += parameter.Key + "=" + parameter.Value + ",";
            }
            return text + "}";
        },
        [] { return std::string("<none>"); });
}

// A template on Option does not accept a screen error directly, so term and parameters are copied
// into a LocalizedTeamsError and take the same path as a validator's result.
std::string Describe(const Config::ILocalizedErrorWithParams& error) {
    return Describe(Tarnwick::Common::Option<LocalizedTeamsError>(
        LocalizedTeamsError(error.Identifier(), error.Parameters())));
}

class TeamsConfigTest : public Platform::Testing::GameConfigFixture {
protected:
    // The teams bindings over the document written so far.
    std::shared_ptr<Platform::Di::Container> Install() {
        // A document has to be written before this call to have an effect on the bindings. The
        // installer ends with the function while the container lives on, so its bindings must not
        // refer back to it.
        auto container = NewContainer();
        TeamsInstaller installer;
        container->Install(installer);
        return container;
    }
    static TeamsConfigOptionExtensions::ConfigOption Bound(Platform::Di::Container& container) {
        return container.TryResolve<ITeamsConfig>();
    }
};

TEST_F(TeamsConfigTest, WithoutTheTableNothingIsBoundAndEveryReaderHasItsDefault) {
    auto container = Install();

    const auto config = Bound(*container);
    EXPECT_FALSE(config.HasValue());
    EXPECT_EQ(TeamsConfigOptionExtensions::GetUnlockLevel(config), 12);
    EXPECT_EQ(TeamsConfigOptionExtensions::GetTeamsCreationGoldCost(config), 100);
    EXPECT_EQ(TeamsConfigOptionExtensions::GetTeamsNameEditGemCost(config), 50);
    EXPECT_EQ(TeamsConfigOptionExtensions::GetEnergyWaveSingleRewardAmount(config), 2);
    const auto validator = container->Resolve<ITeamNameValidator>();
    // With no configuration there are no rules, so even an empty name passes; the validator is
    // still bound, and its users need no special case.
    for (const char* name : {"", "x", "!!!", "a name far longer than any rule would ever allow"}) {
        EXPECT_EQ(Describe(validator->Validate(name)), "<none>") << name;
    }
}

TEST_F(TeamsConfigTest, APresentTableIsTakenAsWritten) {
    WriteDocument(R"({"TeamsConfig":[{"TeamCreationGoldCost":300,"TeamNameEditGemCost":20}]})");
    auto container = Install();

    const auto config = Bound(*container);
    ASSERT_TRUE(config.HasValue());
    EXPECT_EQ(TeamsConfigOptionExtensions::GetTeamsCreationGoldCost(config), 300);
    EXPECT_EQ(TeamsConfigOptionExtensions::GetTeamsNameEditGemCost(config), 20);
    // The keys it lacks read as 0, false or empty, not as the defaults of a missing table.
    const auto& row = *config.GetOrElse(nullptr);
    EXPECT_FALSE(row.IsEnabled());
    EXPECT_EQ(TeamsConfigOptionExtensions::GetUnlockLevel(config), 0);
    EXPECT_EQ(TeamsConfigOptionExtensions::GetEnergyWaveSingleRewardAmount(config), 0);
    EXPECT_TRUE(row.LevelLimits().empty());
    EXPECT_TRUE(row.NameValidators().empty());
    EXPECT_TRUE(row.ServerErrorMapping().empty());
    EXPECT_EQ(Describe(container->Resolve<ITeamNameValidator>()->Validate("!")), "<none>");
}

TEST_F(TeamsConfigTest, ATableThatCannotBeReadCountsAsAbsent) {
    // A text where a number belongs spoils the whole table, not just that field. The configuration
    // then counts as missing, and the failure is logged once as an exception.
    WriteDocument(R"({"TeamsConfig":[{"UnlockLevel":"twelve"}]})");
    auto container = Install();

    EXPECT_FALSE(Bound(*container).HasValue());
    EXPECT_EQ(logs->Count(LogType::Exception, "teams configuration"), 1);
}

TEST_F(TeamsConfigTest, TheShippedTableSwitchesTeamsOnAndChecksNames) {
    // Reads the configuration the game ships with, so the numbers below have to be changed
    // together with that document.
    const std::string shipped = ShippedDocument();
    ASSERT_FALSE(shipped.empty()) << "QUILL_SOURCE_DIR names the source tree";
    WriteDocument(shipped);
    auto container = Install();

    const auto config = Bound(*container);
    ASSERT_TRUE(config.HasValue());
    const auto& row = *config.GetOrElse(nullptr);
    EXPECT_TRUE(row.IsEnabled());
    EXPECT_EQ(row.UnlockLevel(), 12);
    EXPECT_EQ(row.TagsMaxAmount(), 3);
    EXPECT_EQ(row.SearchTagsMaxAmount(), 1);
    EXPECT_EQ(row.LevelLimits(), (std::vector<int32_t>{1, 12, 15, 20, 25, 30}));
    const auto validator = container->Resolve<ITeamNameValidator>();
    struct Case {
        std::string name;
        std::string expected;
    };
    // The lengths test both edges: 2 characters fail and 3 pass, 20 pass and 21 fail.
    for (const Case& c : std::vector<Case>{
             {"ab", "Teams/Name/TooShort{MIN=3,}"},
             {"abc", "<none>"},
             {std::string(20, 'x'), "<none>"},
             {std::string(21, 'x'), "Teams/Name/TooLong{}"},
             {"Fox Den_1-A", "<none>"},
             {"Fox!", "Teams/Name/Characters{}"},
             // Too short wins over the bad character: the first rule in the list.
             {"!", "Teams/Name/TooShort{MIN=3,}"},
         }) {
        EXPECT_EQ(Describe(validator->Validate(c.name)), c.expected) << c.name;
    }
    // Every mapped server refusal has its own message.
    for (const char* message :
         {"team name taken", "team name invalid", "already in a team", "team is full", "level too low"}) {
        // rfind with position 0 looks for the text at the very start, so a result of 0 means the
        // term begins with "Teams/Error/". The default term begins with "Popups/", so a message
        // that no rule matches is noticed.
        const auto error =
            TeamsCreateError::FromServiceError(CreateTeamServiceError(message), row.ServerErrorMapping());
        EXPECT_EQ(error.Identifier().rfind("Teams/Error/", 0), 0U) << message << " -> " << error.Identifier();
    }
}

class TeamNameValidatorTest : public Platform::Testing::GameConfigFixture {
protected:
    std::shared_ptr<FakeTeamsConfig> config = std::make_shared<FakeTeamsConfig>();
    // Built before the test body fills in the rules, so the tests rely on the validator reading
    // them from the shared configuration when a name is checked, not in its constructor.
    TeamNameValidator validator{config};
};

TEST_F(TeamNameValidatorTest, TheFirstMatchingRuleGivesItsTermAndParameters) {
    // A matching pattern means the name is refused. "a!" matches both rules, being two characters
    // long and holding a "!", and gets the first; "abc!" is too long for the first and falls to
    // the second.
    config->nameValidators = {FakeTeamsConfig::Rule("^.{0,2}$", "SHORT", {{"MIN", "3"}}),
                              FakeTeamsConfig::Rule("[^a-z]", "CHARS", {{"WHAT", "letters"}})};

    EXPECT_EQ(Describe(validator.Validate("a!")), "SHORT{MIN=3,}");
    EXPECT_EQ(Describe(validator.Validate("abc!")), "CHARS{WHAT=letters,}");
    // Not trimmed: the space is a character like any other.
    EXPECT_EQ(Describe(validator.Validate(" abc")), "CHARS{WHAT=letters,}");
    EXPECT_EQ(Describe(validator.Validate("abc")), "<none>");
}

TEST_F(TeamNameValidatorTest, AnEmptyOrBlankPatternNeverFailsAName) {
    // As a regular expression the empty pattern matches any text, so it has to be passed over
    // explicitly or it would refuse every name.
    config->nameValidators = {FakeTeamsConfig::Rule("", "EMPTY"), FakeTeamsConfig::Rule("  ", "BLANK")};

    for (const char* name : {"", " ", "anything"}) {
        EXPECT_EQ(Describe(validator.Validate(name)), "<none>") << name;
    }
}

TEST_F(TeamNameValidatorTest, APatternThatDoesNotCompileIsSkippedWithOneErrorAndTheOthersStillApply) {
    // The pattern opens a group and a bracket without closing them. It is not used as plain text
    // instead, which is why a name equal to it passes. Three checks leave one log entry, so the
    // failure is remembered and not reported again with each name.
    config->nameValidators = {FakeTeamsConfig::Rule("([teams", "BROKEN"), FakeTeamsConfig::Rule("!", "BANG")};

    EXPECT_EQ(Describe(validator.Validate("hi!")), "BANG{}");
    EXPECT_EQ(Describe(validator.Validate("([teams")), "<none>");
    EXPECT_EQ(Describe(validator.Validate("again!")), "BANG{}");
    EXPECT_EQ(logs->Count(LogType::Exception, "([teams"), 1);
}

// --- Errors of the create and edit screens ---------------------------------------------------------------

TEST(TeamsScreenErrorTest, AServerMessageTakesTheFirstMatchingMappingElseTheDefault) {
    // The order carries meaning: "team name taken" matches both patterns and must get the narrower
    // one, so "taken" stands before "name". With the two exchanged, both refusals would read as an
    // invalid name.
    const ITeamsConfig::Rules mapping = {
        FakeTeamsConfig::Rule("taken", "Teams/Error/NameTaken", {{"WHY", "taken"}}),
        FakeTeamsConfig::Rule("name", "Teams/Error/NameInvalid"),
    };
    struct Case {
        const char* message;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{
             {"team name taken", "Teams/Error/NameTaken{WHY=taken,}"},
             {"team name invalid", "Teams/Error/NameInvalid{}"},
             {"the server is down", "Popups/ConnectUnsuccessful/Title{}"},
             {"", "Popups/ConnectUnsuccessful/Title{}"},
         }) {
        EXPECT_EQ(Describe(TeamsCreateError::FromServiceError(CreateTeamServiceError(c.message), mapping)),
                  c.expected)
            << c.message;
        EXPECT_EQ(Describe(TeamsEditError::FromServiceError(EditTeamServiceError(c.message), mapping)),
                  c.expected)
            << c.message;
    }
    // Without rules, even a message that is otherwise known gets the default term.
    EXPECT_EQ(Describe(TeamsEditError::FromServiceError(EditTeamServiceError("team name taken"), {})),
              "Popups/ConnectUnsuccessful/Title{}");
}

TEST(TeamsScreenErrorTest, TheDefaultIsOneSharedInstancePerScreenAndANameErrorIsCopied) {
    // Addresses are compared, since equal contents would not show that both calls return the same
    // object.
    EXPECT_EQ(&TeamsCreateError::Default(), &TeamsCreateError::Default());
    EXPECT_EQ(Describe(TeamsCreateError::Default()), "Popups/ConnectUnsuccessful/Title{}");
    EXPECT_EQ(Describe(TeamsEditError::Default()), "Popups/ConnectUnsuccessful/Title{}");

    const TeamNameValidationError nameError("Teams/Name/TooShort", {{"MIN", "3"}});
    EXPECT_EQ(nameError.LocalizationIdentifier(), nameError.Identifier());
    // The validator's term and parameters reach the screen unchanged, without going through the
    // mapping of server messages.
    EXPECT_EQ(Describe(TeamsEditError::FromLocalizedErrorWithParams(nameError)),
              "Teams/Name/TooShort{MIN=3,}");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams
