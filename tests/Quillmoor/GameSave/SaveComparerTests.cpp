/*
 * Checks how two saves, given as JSON texts, are judged: whether the player must choose between
 * them, and which one is better. A SaveSpec describes a save by its differences from a common
 * default, With applies those differences, and Json turns the result into text for SaveComparer.
 * Tables of such pairs drive both judgements, and each pair is also tested swapped. The last tests
 * cover the small mapping helpers and unreadable input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Interfaces/SerializationException.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/GameSave/Comparison/SaveComparer.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/TaskSave.h"
#include "Quillmoor/GameSave/TaskSaveTask.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSave.h"

namespace Tarnwick::Quillmoor::GameSave::Tests {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using R = SaveComparisonResult;

// A fixed moment, so the tests give the same result whenever they run.
const DateTime kSaved(2024, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc);

// Two saves close together by default: same override, town, level, gems, coins, tasks and save time.
struct SaveSpec {
    int32_t serverOverride = 0;
    bool general = true;
    int32_t level = 10;
    int32_t experience = 100;
    int32_t gems = 1000;
    int32_t coins = 5000;
    bool tasks = true;
    // The comparisons use the total, not the single counts: the default adds up to 12, and the
    // task cases below are chosen around that.
    std::vector<int32_t> completions = {3, 4, 5};
    bool metadata = true;
    DateTime lastSaved = kSaved;
    bool profile = true;
    // Empty means a profile without a town name, which differs from profile being false, where the
    // whole sub-save is absent.
    std::optional<std::string> townName = "Quillby";

    // Builds a real PlayerSave and serializes it. A part that is switched off is not set at all,
    // so its key is missing from the text; that is how the cases for absent sub-saves are made.
    [[nodiscard]] std::string Json() const {
        PlayerSave save;
        save.SetServerOverride(serverOverride);
        if (general) {
            auto sub = std::make_shared<GeneralSave>();
            sub->SetLevel(level);
            sub->SetExperience(experience);
            sub->SetGems(gems);
            sub->SetCoins(coins);
            sub->SetHasInitialized(true);
            save.SetGeneralSave(sub);
        }
        if (tasks) {
            auto sub = std::make_shared<TaskSave>();
            int index = 0;
            for (const int32_t times : completions) {
                sub->Tasks().push_back(
                    std::make_shared<TaskSaveTask>("task" + std::to_string(index++), false, times));
            }
            save.SetTaskSave(sub);
        }
        if (metadata) {
            auto sub = std::make_shared<PlayerMetadataSave>();
            sub->SetLastSaved(lastSaved);
            save.SetPlayerMetadataSave(sub);
        }
        if (profile) {
            auto sub = std::make_shared<PlayerProfileSave>();
            sub->SetTownName(townName);
            save.SetPlayerProfileSave(sub);
        }
        return SaveConverter::ToJson(save);
    }
};

struct ChoiceCase {
    // Becomes part of the test's name, so it must be unique in its table and hold just letters,
    // digits or underscores, as GoogleTest requires.
    const char* name;
    SaveSpec a;
    SaveSpec b;
    bool choiceRequired;
};

// Starts from the defaults, so a case states just what differs. The parameter is a plain function
// pointer, which accepts a lambda that captures nothing.
SaveSpec With(void (*change)(SaveSpec&)) {
    SaveSpec spec;
    change(spec);
    return spec;
}

class PlayerChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PlayerChoiceTest, IsRequiredOnlyWhenTheSavesDifferNoticeably) {
    EXPECT_EQ(SaveComparer::IsPlayerChoiceRequired(GetParam().a.Json(), GetParam().b.Json()),
              GetParam().choiceRequired);
    EXPECT_EQ(SaveComparer::IsPlayerChoiceRequired(GetParam().b.Json(), GetParam().a.Json()),
              GetParam().choiceRequired)
        << "the rules hold in either direction";
}

// Each limit is tested on both sides, and a gap equal to the limit still counts as close: 3
// levels, 200 gems, 500 coins, 5 task completions and 4 days need no choice, while one more (one
// tick for the time) does. A missing part cannot be judged as close, so even two saves that lack
// the same part need a choice.
INSTANTIATE_TEST_SUITE_P(
    Rules, PlayerChoiceTest,
    ::testing::Values(
        ChoiceCase{"Identical", {}, {}, false},
        ChoiceCase{"HigherServerOverrideDecidesWhateverElseDiffers",
                   With([](SaveSpec& s) {
                       // The level and the missing town name would each demand a choice by
                       // themselves; the unequal override settles the matter first.
                       s.serverOverride = 1;
                       s.level = 30;
                       s.townName.reset();
                   }),
                   {},
                   false},
        ChoiceCase{"LevelsFourApart", With([](SaveSpec& s) { s.level = 14; }), {}, true},
        ChoiceCase{"LevelsThreeApart", With([](SaveSpec& s) { s.level = 13; }), {}, false},
        ChoiceCase{"Gems200Apart", With([](SaveSpec& s) { s.gems = 1200; }), {}, false},
        ChoiceCase{"Gems201Apart", With([](SaveSpec& s) { s.gems = 1201; }), {}, true},
        ChoiceCase{"Coins500Apart", With([](SaveSpec& s) { s.coins = 5500; }), {}, false},
        ChoiceCase{"Coins501Apart", With([](SaveSpec& s) { s.coins = 5501; }), {}, true},
        ChoiceCase{"TasksFiveApart",
                   With([](SaveSpec& s) {
                       s.completions = {3, 4, 10};
                   }),
                   {},
                   false},
        ChoiceCase{"TasksSixApart",
                   With([](SaveSpec& s) {
                       // 3 + 4 + 11 is 18, six above the default 12; the case before it stops at
                       // 17.
                       s.completions = {3, 4, 11};
                   }),
                   {},
                   true},
        ChoiceCase{"SavedExactlyFourDaysApart",
                   With([](SaveSpec& s) { s.lastSaved = kSaved + TimeSpan::FromDays(4); }),
                   {},
                   false},
        ChoiceCase{"SavedJustOverFourDaysApart",
                   With([](SaveSpec& s) { s.lastSaved = kSaved + TimeSpan::FromDays(4) + TimeSpan(1); }),
                   {},
                   true},
        ChoiceCase{
            "NeverStampedAgainstStamped", With([](SaveSpec& s) { s.lastSaved = DateTime(); }), {}, true},
        ChoiceCase{"OtherTownName", With([](SaveSpec& s) { s.townName = "quillby"; }), {}, true},
        ChoiceCase{"BothWithoutTownName", With([](SaveSpec& s) { s.townName.reset(); }),
                   With([](SaveSpec& s) { s.townName.reset(); }), true},
        ChoiceCase{"BothWithoutProfile", With([](SaveSpec& s) { s.profile = false; }),
                   With([](SaveSpec& s) { s.profile = false; }), true},
        ChoiceCase{"WithoutMetadata", With([](SaveSpec& s) { s.metadata = false; }), {}, true},
        ChoiceCase{"BothWithoutGeneral", With([](SaveSpec& s) { s.general = false; }),
                   With([](SaveSpec& s) { s.general = false; }), true},
        ChoiceCase{"BothWithoutTasks", With([](SaveSpec& s) { s.tasks = false; }),
                   With([](SaveSpec& s) { s.tasks = false; }), true},
        // Counted in 64 bits: two huge sums far apart must not wrap into "close".
        ChoiceCase{
            "HugeTaskSums", With([](SaveSpec& s) {
                // The sum is 4294967294, which would wrap to -2 in 32 bits, exactly the other
                // save's total, so the two would look equal. The coin case below does the same for
                // the difference: the extremes are 4294967295 apart, which would wrap to -1.
                s.completions = {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
            }),
            With([](SaveSpec& s) { s.completions = {-2}; }), true},
        ChoiceCase{"ExtremeCoins", With([](SaveSpec& s) { s.coins = std::numeric_limits<int32_t>::max(); }),
                   With([](SaveSpec& s) { s.coins = std::numeric_limits<int32_t>::min(); }), true}),
    [](const auto& info) { return std::string(info.param.name); });

struct CompareCase {
    const char* name;
    SaveSpec a;
    SaveSpec b;
    R result;
};

class CompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, TakesTheFirstDecisiveCriterion) {
    EXPECT_EQ(SaveComparer::Compare(GetParam().a.Json(), GetParam().b.Json()), GetParam().result);
    // Swapping the saves must mirror the verdict: a win becomes a loss, and a tie stays a tie.
    const R swapped = GetParam().result == R::AIsBetter   ? R::BIsBetter
                      : GetParam().result == R::BIsBetter ? R::AIsBetter
                                                          : R::ConsideredEqual;
    EXPECT_EQ(SaveComparer::Compare(GetParam().b.Json(), GetParam().a.Json()), swapped);
}

// The rows with Before in their names give one save a narrow lead in the earlier criterion and the
// other a big lead in a later one, so they fail if the order changes. In LevelBeforeGems, level 10
// against 9 outweighs 1000 gems against 100000.
INSTANTIATE_TEST_SUITE_P(
    Criteria, CompareTest,
    ::testing::Values(
        CompareCase{"Identical", {}, {}, R::ConsideredEqual},
        CompareCase{"ServerOverrideBeforeEverything", With([](SaveSpec& s) { s.serverOverride = 1; }),
                    With([](SaveSpec& s) {
                        s.level = 50;
                        s.completions = {100};
                    }),
                    R::AIsBetter},
        CompareCase{"LevelBeforeGems", With([](SaveSpec& s) { s.level = 10; }), With([](SaveSpec& s) {
                        s.level = 9;
                        s.gems = 100000;
                    }),
                    R::AIsBetter},
        CompareCase{"TasksBeforeExperience", With([](SaveSpec& s) {
                        s.completions = {6, 6};
                    }),
                    With([](SaveSpec& s) {
                        // One task with 11 loses to two tasks totalling 12, which shows that the
                        // sum decides and not the largest single count.
                        s.completions = {11};
                        s.experience = 99999;
                    }),
                    R::AIsBetter},
        CompareCase{"GemsBeforeExperience", With([](SaveSpec& s) { s.gems = 1001; }),
                    With([](SaveSpec& s) { s.experience = 99999; }), R::AIsBetter},
        CompareCase{"ExperienceBeforeCoins", With([](SaveSpec& s) { s.experience = 101; }),
                    With([](SaveSpec& s) { s.coins = 99999; }), R::AIsBetter},
        CompareCase{"CoinsLast", With([](SaveSpec& s) { s.coins = 5001; }), {}, R::AIsBetter},
        CompareCase{"WithoutGeneralLoses", With([](SaveSpec& s) { s.general = false; }), {}, R::BIsBetter},
        CompareCase{"WithoutTasksLoses", With([](SaveSpec& s) { s.tasks = false; }), {}, R::BIsBetter},
        CompareCase{
            "HugeTaskSumWins",
            With([](SaveSpec& s) {
                // In 32 bits this sum would wrap to -2 and lose to the default 12.
                s.completions = {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
            }),
            {},
            R::AIsBetter},
        CompareCase{"TownAndSaveTimeDoNotCount",
                    With([](SaveSpec& s) {
                        s.townName = "Elsewhere";
                        // Thirty days and another town would make the player choose, yet they make
                        // neither save better: the two judgements use different criteria.
                        s.lastSaved = kSaved + TimeSpan::FromDays(30);
                    }),
                    {},
                    R::ConsideredEqual}),
    [](const auto& info) { return std::string(info.param.name); });

// Just -1 and 1 name a winner; -7 is a tie, not a win for the second save. An ordering passed in
// must therefore already be reduced to its sign.
TEST(SaveComparerTest, IntegerOrderMapsToTheResultAndAnythingElseIsEqual) {
    EXPECT_EQ(SaveComparer::ToSaveCompareResult(-1), R::BIsBetter);
    EXPECT_EQ(SaveComparer::ToSaveCompareResult(0), R::ConsideredEqual);
    EXPECT_EQ(SaveComparer::ToSaveCompareResult(1), R::AIsBetter);
    EXPECT_EQ(SaveComparer::ToSaveCompareResult(2), R::ConsideredEqual);
    EXPECT_EQ(SaveComparer::ToSaveCompareResult(-7), R::ConsideredEqual);
}

// Presence is decided before value. If a missing value counted as 0, the first pair would tie and
// the second would go to the first save, since 0 beats -5.
TEST(SaveComparerTest, AMissingValueLosesToAPresentOne) {
    using Tarnwick::Common::Option;
    EXPECT_EQ(SaveComparer::CompareOptional(Option<int64_t>(0), Option<int64_t>()), R::AIsBetter);
    EXPECT_EQ(SaveComparer::CompareOptional(Option<int64_t>(), Option<int64_t>(-5)), R::BIsBetter);
    EXPECT_EQ(SaveComparer::CompareOptional(Option<int64_t>(), Option<int64_t>()), R::ConsideredEqual);
}

TEST(SaveComparerTest, AnUnreadableTextFailsBothJudgements) {
    const std::string good = SaveSpec().Json();
    // A cut-off object, an empty text and a root that is not an object. The bad text is the second
    // argument in one call and the first in the other.
    for (const char* bad : {"{", "", "[]"}) {
        EXPECT_THROW((void)SaveComparer::Compare(good, bad), Tarnwick::Interfaces::SerializationException)
            << bad;
        EXPECT_THROW((void)SaveComparer::IsPlayerChoiceRequired(bad, good),
                     Tarnwick::Interfaces::SerializationException)
            << bad;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::Tests
