/*
 * Checks the player metadata commands and the promo code records, mostly through the JSON they
 * leave behind. Times and lengths go in as DateTime or TimeSpan and are stored as tick numbers,
 * while promo codes form a list that one command adds to and another marks as claimed. A claim
 * looks for an entry by its code, so its result depends on which commands ran before it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/ClaimPromoCodeCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/DownloadPromoCodeCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/IncreaseSessionCountCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetDailySessionLength.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/SetFirstSessionStartTime.h"
#include "Quillmoor/GameSave/PlayerMetadataSave.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using Tests::Apply;
using Tests::ReadSave;

TEST(PlayerMetadataSaveTest, NeverStampedReadsAsTheEarliestUtcTime) {
    const auto save = ReadSave(R"({"playerMetadataSave":{"SessionCount":2}})");
    const auto& view =
        *static_cast<const IReadOnlyPlayerSave&>(*save).PlayerMetadataSave().GetOrElse(nullptr);
    // With no stored time the getter gives tick 0, the first midnight of year 1, marked as UTC.
    EXPECT_EQ(view.LastSaved().Ticks(), 0);
    EXPECT_EQ(view.LastSaved().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(view.LastSaved().ToIsoString(), "0001-01-01T00:00:00Z");
}

// The ticks of a local time are written as they are, without a shift to UTC. The promo code list
// is written even when empty.
TEST(PlayerMetadataSaveTest, StampedTimeKeepsItsTicks) {
    PlayerSave save;
    save.SetPlayerMetadataSave({});
    const DateTime local(637'580'952'000'000'000, DateTimeKind::Local);
    save.PlayerMetadataSave().GetOrElse(nullptr)->SetLastSaved(local);
    EXPECT_EQ(SaveConverter::ToJson(save),
              R"({"playerMetadataSave":{"lastSaved":637580952000000000,"promoCodes":[]}})");
}

// 90 seconds times 10000000 ticks per second gives 900000000.
TEST(PlayerMetadataCommandsTest, SessionLengthIsWrittenAsTicks) {
    PlayerSave save;
    Apply(SetDailySessionLength(TimeSpan::FromSeconds(90)), save);
    EXPECT_EQ(SaveConverter::ToJson(save),
              R"({"playerMetadataSave":{"DailySessionLength":900000000,"promoCodes":[]}})");
}

TEST(PlayerMetadataCommandsTest, FirstSessionStartIsWrittenAsTicksAndReadBack) {
    PlayerSave save;
    const DateTime start(2021, 6, 1, 10, 0, 0, 0, DateTimeKind::Utc);
    Apply(SetFirstSessionStartTime(start), save);
    const auto read = ReadSave(SaveConverter::ToJson(save));
    EXPECT_EQ(read->PlayerMetadataSave().GetOrElse(nullptr)->FirstSessionStartTime().GetOrElse(DateTime()),
              start);
}

// The stored count is already the int32_t maximum, and one more session leaves it there instead of
// wrapping to a negative number.
TEST(PlayerMetadataCommandsTest, SessionCountStopsAtItsLimit) {
    const auto save = ReadSave(R"({"playerMetadataSave":{"SessionCount":2147483647}})");
    Apply(IncreaseSessionCountCommand(), *save);
    EXPECT_EQ(save->PlayerMetadataSave().GetOrElse(nullptr)->SessionCount(),
              std::numeric_limits<int32_t>::max());
}

// Entering the same code twice makes two entries, and the claim changes only the first. Members
// are written under two spellings: claimedDate holds ticks and ClaimedDate ISO text. The second
// entry shows that an unclaimed state and date are left out.
TEST(PromoCodeCommandsTest, ClaimingChangesTheFirstEntryOfTheCode) {
    PlayerSave save;
    const DateTime claimedAt(2021, 6, 1, 10, 0, 0, 0, DateTimeKind::Utc);
    Apply(DownloadPromoCodeCommand("X"), save);
    Apply(DownloadPromoCodeCommand("X"), save);
    Apply(ClaimPromoCodeCommand("X", claimedAt), save);
    EXPECT_EQ(SaveConverter::ToJson(save),
              R"({"playerMetadataSave":{"promoCodes":[)"
              R"({"code":"X","claimedDate":)" +
                  std::to_string(claimedAt.Ticks()) +
                  R"(,"state":1,"Code":"X","ClaimedDate":"2021-06-01T10:00:00Z","State":1},)"
                  R"({"code":"X","Code":"X"}]}})");
}

// Codes are compared with letter case, so "a" doesn't match "A", which stays pending, and a new
// claimed entry goes at the end.
TEST(PromoCodeCommandsTest, ClaimingACodeNeverEnteredAppendsAClaimedEntry) {
    PlayerSave save;
    Apply(DownloadPromoCodeCommand("A"), save);
    Apply(ClaimPromoCodeCommand("a", DateTime(5, DateTimeKind::Utc)), save);
    const auto& codes = save.PlayerMetadataSave().GetOrElse(nullptr)->PromoCodes();
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0]->State(), PromoCodeInfo::STATE_PENDING);
    EXPECT_EQ(codes[1]->Code(), "a");
    EXPECT_EQ(codes[1]->State(), PromoCodeInfo::STATE_CLAIMED);
    EXPECT_EQ(codes[1]->ClaimedDate().Ticks(), 5);
}

// In the third entry the capitalised keys come first, and the small-letter ones after them replace
// "old" with K and 0 with 1. Whichever spelling was read, both are written.
TEST(PromoCodeInfoTest, EitherSpellingReadsAndTheLaterOneWins) {
    for (const std::string entry : {R"({"code":"K","state":1})", R"({"Code":"K","State":1})",
                                    R"({"Code":"old","State":0,"code":"K","state":1})"}) {
        const auto save =
            ReadSave(R"({"playerMetadataSave":{"promoCodes":[)" + entry + R"(]},"inAppReviewSave":{}})");
        const auto& info = *save->PlayerMetadataSave().GetOrElse(nullptr)->PromoCodes().at(0);
        EXPECT_EQ(info.Code(), "K") << entry;
        EXPECT_EQ(info.State(), 1) << entry;
        EXPECT_EQ(
            SaveConverter::ToJson(*save),
            R"({"playerMetadataSave":{"promoCodes":[{"code":"K","state":1,"Code":"K","State":1}]},"inAppReviewSave":{}})")
            << entry;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
