/*
 * Checks the commands that record watched adverts and keep the list of advert limit counters. Each
 * test applies commands to a save, either new or read from JSON, and then looks at the ad sub-save
 * through its objects, its read-only view or its JSON text. The JSON checks also fix which members
 * are left out when they hold their default.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FeatureSaveTestSupport.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/AdSave.h"
#include "Quillmoor/GameSave/Commands/Ad/AddNewAdLimitCommand.h"
#include "Quillmoor/GameSave/Commands/Ad/ClearAdLimitCommand.h"
#include "Quillmoor/GameSave/Commands/Ad/WatchBubbleAdCommand.h"
#include "Quillmoor/GameSave/Commands/Ad/WatchCreatorAdCommand.h"
#include "Quillmoor/GameSave/Commands/Ad/WatchEnergyAdCommand.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads {
namespace {

using AdLimitModel = Common::PlayerStateDefinitions::AdLimitModel;
using AdLimitType = Common::PlayerStateDefinitions::AdLimitType;
using Platform::DateTime;
using Platform::DateTimeKind;
using Tests::Apply;
using Tests::ReadSave;
using Tests::SubSaveJson;

// Dereferences the sub-save without a check, so a command or the parsed JSON must have created it
// first.
AdSave& AdsOf(const PlayerSave& save) {
    return *save.AdSave().GetOrElse(nullptr);
}

std::shared_ptr<AdLimitModel> Counter(AdLimitType type, int32_t key, int32_t amount) {
    auto counter = std::make_shared<AdLimitModel>();
    counter->Type = type;
    counter->AdditionalData = key;
    counter->Amount = amount;
    counter->Date = DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    counter->IntervalHours = 24;
    return counter;
}

TEST(AdSaveTest, ANewSubSaveHasNoTimesAnEmptyCounterListAndNoImpressions) {
    PlayerSave save;
    // There is no counter to clear, but running the command creates the sub-save, which leaves it
    // in its initial state for the checks below.
    Apply(ClearAdLimitCommand(AdLimitType::FlashSale, 0, DateTime::MinValue()), save);
    const auto& view = *Tests::View(save).AdSave().GetOrElse(nullptr);
    EXPECT_FALSE(view.NextEnergyAdAvailableTime().HasValue());
    EXPECT_FALSE(view.NextBubbleAdAvailableTime().HasValue());
    EXPECT_FALSE(view.LastCreatorCooldownSkipAdPlayedTime().HasValue());
    EXPECT_TRUE(view.AdLimits().Empty());
    EXPECT_EQ(view.ImpressionCount(), 0);
    // Unset times and a zero impression count are left out, while an empty counter list is still
    // written.
    EXPECT_EQ(SubSaveJson(save, "adSave"), R"({"adLimits":[]})");
}

TEST(AdCommandsTest, AdvertTimesAreWrittenAsTicksAndAnEarlierTimeReplacesALaterOne) {
    PlayerSave save;
    Apply(WatchEnergyAdCommand(DateTime(9000, DateTimeKind::Utc)), save);
    // The earlier time wins because it was written last; no maximum is taken. Its 4000 ticks are
    // stored unconverted although the kind is Local, and the kind is lost, so the value reads back
    // as Utc.
    Apply(WatchEnergyAdCommand(DateTime(4000, DateTimeKind::Local)), save);
    Apply(WatchBubbleAdCommand(DateTime(5000, DateTimeKind::Utc)), save);
    Apply(WatchCreatorAdCommand(DateTime(6000, DateTimeKind::Utc)), save);
    EXPECT_EQ(SubSaveJson(save, "adSave"),
              R"({"nextEnergyAdAvailableTime":4000,"nextBubbleAdAvailableTime":5000,)"
              R"("lastCreatorCooldownSkipAdPlayedTime":6000,"adLimits":[]})");
    const auto read = ReadSave(SaveConverter::ToJson(save));
    const auto energy = Tests::View(*read).AdSave().GetOrElse(nullptr)->NextEnergyAdAvailableTime();
    EXPECT_EQ(energy.GetOrElse(DateTime()).Ticks(), 4000);
    EXPECT_EQ(energy.GetOrElse(DateTime()).Kind(), DateTimeKind::Utc);
}

TEST(AdCommandsTest, AddingTwoCountersOfTheSameKindKeepsBothAndStoresThemThemselves) {
    PlayerSave save;
    const auto first = Counter(AdLimitType::PopBubble, 0, 0);
    Apply(AddNewAdLimitCommand(first), save);
    Apply(AddNewAdLimitCommand(Counter(AdLimitType::PopBubble, 0, 0)), save);
    const auto& counters = *AdsOf(save).AdLimits().GetOrElse(nullptr);
    ASSERT_EQ(counters.size(), 2u);
    // Compares shared pointers, so this holds only if the list stores the very object passed in
    // and not a copy.
    EXPECT_EQ(counters[0], first);
    // Amount and AdditionalData are 0 in both counters and so don't appear in the text.
    EXPECT_EQ(SubSaveJson(save, "adSave"),
              R"({"adLimits":[{"Type":3,"Date":"2024-01-01T00:00:00Z","IntervalHours":24},)"
              R"({"Type":3,"Date":"2024-01-01T00:00:00Z","IntervalHours":24}]})");
}

TEST(AdCommandsTest, ClearingACounterThatIsNotThereAddsNone) {
    const auto json =
        R"({"adSave":{"adLimits":[{"Type":1,"Amount":3,"AdditionalData":1},{"Type":2,"Amount":2}]}})";
    const auto save = ReadSave(json);
    const auto before = SaveConverter::ToJson(*save);
    // Type and key must both match. The first counter has the FlashSale type but key 1, and the
    // second has another type, so a clear for key 0 finds nothing.
    Apply(ClearAdLimitCommand(AdLimitType::FlashSale, 0, DateTime::MinValue()), *save);
    EXPECT_EQ(SaveConverter::ToJson(*save), before);
}

TEST(AdCommandsTest, ClearingACounterRestartsItAtTheGivenNow) {
    const DateTime now(2024, 6, 2, 8, 30, 0, 0, DateTimeKind::Utc);
    const auto save =
        ReadSave(R"({"adSave":{"adLimits":[{"Type":1,"Amount":3,"AdditionalData":1},{"Type":1,"Amount":4},)"
                 R"({"Type":1,"Amount":5}]}})");
    // The first counter is passed over because its key is 1. The second has no key in the JSON,
    // which reads as 0, so it matches and is restarted. The third would match as well but keeps
    // its amount of 5, since only the first match is changed.
    Apply(ClearAdLimitCommand(AdLimitType::FlashSale, 0, now), *save);
    const auto& counters = *AdsOf(*save).AdLimits().GetOrElse(nullptr);
    EXPECT_EQ(counters[0]->Amount, 3);
    EXPECT_EQ(counters[1]->Amount, 0);
    EXPECT_EQ(counters[1]->Date, now);
    EXPECT_EQ(counters[1]->Date.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(counters[2]->Amount, 5);
    EXPECT_EQ(counters[2]->Date, DateTime::MinValue());
}

TEST(AdCommandsTest, WithoutACounterListTheCounterCommandsChangeNothing) {
    // A null list is not the same as an empty one: the commands don't create it, the view shows it
    // as empty, and the writer omits it.
    const auto save = ReadSave(R"({"adSave":{"adLimits":null,"impressionCount":4}})");
    Apply(AddNewAdLimitCommand(Counter(AdLimitType::EnergyRefill, 0, 0)), *save);
    Apply(ClearAdLimitCommand(AdLimitType::EnergyRefill, 0, DateTime::MinValue()), *save);
    EXPECT_FALSE(AdsOf(*save).AdLimits().HasValue());
    EXPECT_TRUE(Tests::View(*save).AdSave().GetOrElse(nullptr)->AdLimits().Empty());
    EXPECT_EQ(SubSaveJson(*save, "adSave"), R"({"impressionCount":4})");
}

TEST(AdCommandsTest, AddingNoCounterIsAProgrammingError) {
    // The null is refused in the constructor, before any save is involved.
    EXPECT_THROW(AddNewAdLimitCommand(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Ads
