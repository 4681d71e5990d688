/*
 * Applies the commands for coins, energy, effect times and player resources to PlayerSave
 * documents and compares the result with exact JSON text or getter values. A document is built
 * empty in code or read from text, a command changes it through Apply, and SaveConverter::ToJson
 * gives the text to compare. Because that text is compared whole, key order and left-out default
 * values are part of what is tested. Some tests skip the commands and check how the general and
 * resource records read, write and derive their members.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/General/AddCoinsCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/General/ContinueUnlimitedEnergyEffectCommand.h"
#include "Quillmoor/GameSave/Commands/General/ReduceEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetLastEnergyTickCommand.h"
#include "Quillmoor/GameSave/Commands/General/StartUnlimitedEnergyEffectCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/AddPlayerResourcesCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/SubtractPlayerResourcesCommand.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerResourcesSave.h"
#include "Quillmoor/PlayerResources/PlayerResources.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Tests::Apply;
using Tests::ReadSave;
using TimeOption = Tarnwick::Common::Option<DateTime>;

constexpr int32_t Max = std::numeric_limits<int32_t>::max();

TEST(GeneralSaveTest, OnlyNonDefaultMembersAreWritten) {
    PlayerSave save;
    auto general = std::make_shared<GeneralSave>();
    general->SetLevel(5);
    save.SetGeneralSave(general);
    EXPECT_EQ(SaveConverter::ToJson(save), R"({"generalSave":{"Level":5}})");
}

// The unknown key "later" has to come back out too, after the known members, so rewriting a
// document doesn't lose keys this code doesn't know.
TEST(GeneralSaveTest, EveryMemberRoundTripsUnderItsKey) {
    const std::string json =
        R"({"generalSave":{"Level":3,"Experience":4,"Energy":5,"MaxEnergy":6,"Coins":-7,"Gems":8,)"
        R"("unlimitedEnergyEndTime":9007199254740993,"lastEnergyTickTime":0,"HasInitialized":true,"later":[1]},"inAppReviewSave":{}})";
    const auto save = ReadSave(json);
    const IReadOnlyGeneralSave& view =
        *static_cast<const IReadOnlyPlayerSave&>(*save).GeneralSave().GetOrElse(nullptr);
    EXPECT_EQ(view.Coins(), -7);
    // 9007199254740993 is 2^53 + 1, which a double can't hold, so the check fails if the ticks
    // pass through floating point on the way.
    EXPECT_EQ(view.UnlimitedEnergyEndTime().GetOrElse(DateTime()).Ticks(), 9'007'199'254'740'993);
    EXPECT_EQ(view.UnlimitedEnergyEndTime().GetOrElse(DateTime()).Kind(), DateTimeKind::Utc);
    EXPECT_TRUE(view.LastEnergyTickTime().HasValue());  // a stored 0 is a time, not absence
    EXPECT_EQ(SaveConverter::ToJson(*save), json);
}

struct AddCase {
    int32_t coins;
    int32_t amount;
    int32_t expected;
};

class AddCoinsTest : public testing::TestWithParam<AddCase> {};

// There is no floor at zero, so 0 plus -10 gives -10, but 2147483647 plus 1 stays 2147483647
// instead of wrapping round.
TEST_P(AddCoinsTest, AddsWithoutClampingButStopsAtTheIntegerLimits) {
    const AddCase& c = GetParam();
    PlayerSave save;
    // The save shares this object and the command has to change it in place, because the result is
    // read through this same pointer.
    auto general = std::make_shared<GeneralSave>();
    general->SetCoins(c.coins);
    save.SetGeneralSave(general);
    Apply(AddCoinsCommand(c.amount), save);
    EXPECT_EQ(general->Coins(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddCoinsTest,
                         testing::Values(AddCase{2147483647, 1, 2147483647}, AddCase{0, -10, -10},
                                         AddCase{-5, 3, -2}, AddCase{100, 0, 100},
                                         AddCase{std::numeric_limits<int32_t>::min(), -1,
                                                 std::numeric_limits<int32_t>::min()}));

// Negating the smallest int32_t doesn't fit in int32_t. Taking -2147483648 from 5 gives
// 2147483653, which is held at 2147483647.
TEST(GeneralCommandsTest, ReduceEnergyOfTheSmallestAmountDoesNotOverflow) {
    PlayerSave save;
    Apply(AddEnergyCommand(5), save);
    Apply(ReduceEnergyCommand(std::numeric_limits<int32_t>::min()), save);
    EXPECT_EQ(save.GeneralSave().GetOrElse(nullptr)->Energy(), Max);
}

// The command creates the general record but sets no end time: with no running effect there is
// nothing to add the 60 to.
TEST(GeneralCommandsTest, ContinuingAnAbsentEffectLeavesItAbsent) {
    PlayerSave save;
    Apply(ContinueUnlimitedEnergyEffectCommand(60), save);
    EXPECT_EQ(SaveConverter::ToJson(save), R"({"generalSave":{}})");
}

// A tick is 100 nanoseconds, so 60 seconds are 600000000 ticks, which is the difference between
// the two end times.
TEST(GeneralCommandsTest, ContinuingARunningEffectMovesItsEnd) {
    const auto save =
        ReadSave(R"({"generalSave":{"unlimitedEnergyEndTime":637580952000000000},"inAppReviewSave":{}})");
    Apply(ContinueUnlimitedEnergyEffectCommand(60), *save);
    EXPECT_EQ(SaveConverter::ToJson(*save),
              R"({"generalSave":{"unlimitedEnergyEndTime":637580952600000000},"inAppReviewSave":{}})");
}

// The new end lies before the stored one and still wins, so starting overwrites and doesn't keep
// the later time.
TEST(GeneralCommandsTest, StartingAnEffectReplacesALaterEnd) {
    const auto save =
        ReadSave(R"({"generalSave":{"unlimitedEnergyEndTime":637580952000000000},"inAppReviewSave":{}})");
    Apply(StartUnlimitedEnergyEffectCommand(DateTime(637'000'000'000'000'000, DateTimeKind::Utc)), *save);
    EXPECT_EQ(SaveConverter::ToJson(*save),
              R"({"generalSave":{"unlimitedEnergyEndTime":637000000000000000},"inAppReviewSave":{}})");
}

// An empty option takes the key out of the text. Writing 0 instead would read back as a real time.
TEST(GeneralCommandsTest, LastEnergyTickNoneRemovesTheMember) {
    const auto save = ReadSave(
        R"({"generalSave":{"Energy":3,"lastEnergyTickTime":637580952000000000},"inAppReviewSave":{}})");
    Apply(SetLastEnergyTickCommand(TimeOption()), *save);
    EXPECT_EQ(SaveConverter::ToJson(*save), R"({"generalSave":{"Energy":3},"inAppReviewSave":{}})");
}

// Only the tick number is stored. The kind is lost and no time zone shift is applied, so a local
// time comes back with the same number marked as UTC.
TEST(GeneralCommandsTest, LocalTimeKeepsItsTicksAndReadsBackAsUtc) {
    PlayerSave save;
    const DateTime local(637'580'952'000'000'000, DateTimeKind::Local);
    Apply(SetLastEnergyTickCommand(TimeOption(local)), save);
    const auto read = ReadSave(SaveConverter::ToJson(save));
    const DateTime stored =
        read->GeneralSave().GetOrElse(nullptr)->LastEnergyTickTime().GetOrElse(DateTime());
    EXPECT_EQ(stored.Ticks(), local.Ticks());
    EXPECT_EQ(stored.Kind(), DateTimeKind::Utc);
}

// The id CUR_Wood brings the flag and the id list into the text, while an id such as RES_Ball in
// the next test does not.
TEST(PlayerResourcesCommandsTest, AddingACreatorCurrencyWritesTheDerivedMembers) {
    const auto save = ReadSave(R"({"playerResourcesSave":{},"inAppReviewSave":{}})");
    Apply(PlayerResources::AddPlayerResourcesCommand("CUR_Wood", 5), *save);
    const std::string json = SaveConverter::ToJson(*save);
    EXPECT_EQ(
        json,
        R"({"playerResourcesSave":{"resources":{"resources":{"CUR_Wood":5},"HasAnyCreatorCurrency":true,)"
        R"("CreatorCurrencies":{"$type":"Tarnwick.Quillmoor.Common.CreatorCurrencyIds, Quillmoor",)"
        R"("$values":["CUR_Wood"]}}},"inAppReviewSave":{}})");
    EXPECT_EQ(SaveConverter::ToJson(*ReadSave(json)), json);
}

// 2 + 3 - 5 leaves 0, which stays in the map as an entry, and taking 3 from the unknown id x
// starts at 0 and ends at -3. The false flag isn't written, but the empty id list is.
TEST(PlayerResourcesCommandsTest, AmountsAddUpAndAMissingIdCountsAsZero) {
    PlayerSave save;
    Apply(PlayerResources::AddPlayerResourcesCommand("RES_Ball", 2), save);
    Apply(PlayerResources::AddPlayerResourcesCommand("RES_Ball", 3), save);
    Apply(PlayerResources::SubtractPlayerResourcesCommand("x", 3), save);
    Apply(PlayerResources::SubtractPlayerResourcesCommand("RES_Ball", 5), save);
    const auto& resources = save.PlayerResourcesSave().GetOrElse(nullptr)->Resources();
    EXPECT_EQ(resources.GetResource("RES_Ball"), 0);  // stays stored at 0
    EXPECT_EQ(resources.GetResource("x"), -3);
    EXPECT_EQ(SaveConverter::ToJson(save),
              R"({"playerResourcesSave":{"resources":{"resources":{"RES_Ball":0,"x":-3},)"
              R"("CreatorCurrencies":{"$type":"Tarnwick.Quillmoor.Common.CreatorCurrencyIds, Quillmoor",)"
              R"("$values":[]}}}})");
}

// The input has no resources record, yet after the getter calls the written text holds an empty
// one, so reading here can change what is saved.
TEST(PlayerResourcesSaveTest, ReadingThroughTheViewLeavesAnEmptyRecordBehind) {
    const auto save = ReadSave(R"({"playerResourcesSave":{},"inAppReviewSave":{}})");
    const auto& view =
        *static_cast<const IReadOnlyPlayerSave&>(*save).PlayerResourcesSave().GetOrElse(nullptr);
    EXPECT_EQ(view.PlayerResources().GetResource("anything"), 0);
    EXPECT_EQ(&view.PlayerResources(), &save->PlayerResourcesSave().GetOrElse(nullptr)->Resources());
    EXPECT_EQ(SaveConverter::ToJson(*save),
              R"({"playerResourcesSave":{"resources":{"resources":{},)"
              R"("CreatorCurrencies":{"$type":"Tarnwick.Quillmoor.Common.CreatorCurrencyIds, Quillmoor",)"
              R"("$values":[]}}},"inAppReviewSave":{}})");
}

// The stored flag and id list are stale and get derived again from the amounts, so CUR_a turns
// false into true and replaces "stale". A byte-wise sort would put CUR_a before b, so the result
// shows that the amounts keep their input order.
TEST(PlayerResourcesSaveTest, AmountsKeepTheirOrderAndUnknownMembersSurvive) {
    const std::string json =
        R"({"playerResourcesSave":{"resources":{"resources":{"b":1,"CUR_a":2},"HasAnyCreatorCurrency":false,)"
        R"("CreatorCurrencies":["stale"],"note":"x"},"other":1},"inAppReviewSave":{}})";
    const auto save = ReadSave(json);
    EXPECT_EQ(
        SaveConverter::ToJson(*save),
        R"({"playerResourcesSave":{"resources":{"resources":{"b":1,"CUR_a":2},"HasAnyCreatorCurrency":true,)"
        R"("CreatorCurrencies":{"$type":"Tarnwick.Quillmoor.Common.CreatorCurrencyIds, Quillmoor",)"
        R"("$values":["CUR_a"]},"note":"x"},"other":1},"inAppReviewSave":{}})");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
