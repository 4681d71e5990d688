/*
 * Tests the fix-ups that bring older saves into their current form. Most tests parse a text with
 * Parsed, which runs no fix-up, call Execute on the one under test and look at the changed
 * records. The stray-coins test goes through SaveConverter::FromJson instead, which runs that
 * fix-up as part of loading. Several tests check that data already in the current form stays as it
 * is, so a change isn't applied twice.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FeatureSaveTestSupport.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/Events/EventsSave.h"
#include "Quillmoor/GameSave/InAppReviewSave.h"
#include "Quillmoor/GameSave/Migrations/MigrateBoardSaveRemoveStairs.h"
#include "Quillmoor/GameSave/Migrations/MigrateDailyTaskEndTimes.h"
#include "Quillmoor/GameSave/Migrations/MigrateInAppReview.h"
#include "Quillmoor/GameSave/Migrations/MigrateOldEventIdentifiers.h"
#include "Quillmoor/GameSave/Migrations/MigrateOldEventSchema.h"
#include "Quillmoor/GameSave/Migrations/MigrateStrayCoins.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerResourcesSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/TaskSave.h"
#include "Quillmoor/PlayerResources/PlayerResources.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor::GameSave::Migrations {
namespace {

using Platform::DateTime;
using Tests::SubSaveJson;

// The document exactly as the text holds it, before any fix-up ran.
std::shared_ptr<PlayerSave> Parsed(const std::string& json) {
    auto save = std::make_shared<PlayerSave>();
    const auto read = Platform::Json::PopulateFromJson(json, *save, SaveConverter::Settings());
    if (!read) {
        // A fatal gtest assertion can't be used in a function that returns a value, so a bad text
        // throws, and gtest reports that as a failure of the calling test.
        throw std::runtime_error("test save does not read: " + read.Error().ToString());
    }
    return save;
}

// The schema step comes before the identifier step: events it moves into the V2 lists still carry
// their old identifiers and are renamed there.
void RunAll(PlayerSave& save) {
    MigrateOldEventSchema::Execute(save);
    MigrateOldEventIdentifiers::Execute(save);
    MigrateDailyTaskEndTimes::Execute(save);
    MigrateInAppReview::Execute(save);
    MigrateBoardSaveRemoveStairs::Execute(save);
    MigrateStrayCoins::Execute(save);
}

// Spring22 keeps the first place and the moved event lands behind it, where its identifier turns
// into Summer21. The identifier of the past event has no new name and stays as it is.
TEST(MigrateOldEventSchemaTest, OldEventsMoveBehindTheCurrentOnesWithTheirNewIdentifiers) {
    const auto save = Parsed(
        R"({"eventsSave":{"ActiveEvents":[{"StartTime":"2021-07-01T00:00:00Z","EndTime":"2021-07-15T00:00:00Z",)"
        R"("Identifier":"b9204d83-c497-4dea-ac41-191246e636bd"}],)"
        R"("PastEvents":[{"Identifier":"11111111-2222-3333-4444-555555555555"}],)"
        R"("activeEventsV2":[{"Identifier":"Spring22"}]}})");
    MigrateOldEventSchema::Execute(*save);
    MigrateOldEventIdentifiers::Execute(*save);
    const auto& events = *save->EventsSave().GetOrElse(nullptr);
    EXPECT_TRUE(events.activeEvents.empty());
    EXPECT_TRUE(events.pastEvents.empty());
    ASSERT_EQ(events.activeEventsV2.size(), 2u);
    EXPECT_EQ(events.activeEventsV2[0]->Identifier(), "Spring22");
    EXPECT_EQ(events.activeEventsV2[1]->Identifier(), "Summer21");
    EXPECT_EQ(events.activeEventsV2[1]->StartTime(),
              DateTime(2021, 7, 1, 0, 0, 0, 0, Platform::DateTimeKind::Utc));
    EXPECT_EQ(events.activeEventsV2[1]->EndTime(),
              DateTime(2021, 7, 15, 0, 0, 0, 0, Platform::DateTimeKind::Utc));
    ASSERT_EQ(events.pastEventsV2.size(), 1u);
    EXPECT_EQ(events.pastEventsV2[0]->Identifier(), "11111111-2222-3333-4444-555555555555");
}

// The match depends on letter case: the first identifier becomes Halloween21, while the same one
// in capitals isn't touched.
TEST(MigrateOldEventIdentifiersTest, EachOldIdentifierGetsItsNameAndOthersStay) {
    const auto save =
        Parsed(R"({"eventsSave":{"activeEventsV2":[{"Identifier":"9f5899d7-3ca0-41fc-a01c-ae565784102c"},)"
               R"({"Identifier":"9F5899D7-3CA0-41FC-A01C-AE565784102C"}],)"
               R"("pastEventsV2":[{"Identifier":"87e2a7f1-bea0-4eb7-8841-269ad6341cdc"}]}})");
    MigrateOldEventIdentifiers::Execute(*save);
    const auto& events = *save->EventsSave().GetOrElse(nullptr);
    EXPECT_EQ(events.activeEventsV2[0]->Identifier(), "Halloween21");
    EXPECT_EQ(events.activeEventsV2[1]->Identifier(), "9F5899D7-3CA0-41FC-A01C-AE565784102C");
    EXPECT_EQ(events.pastEventsV2[0]->Identifier(), "Mothersday21");
}

// d1 has no mark, so its Deadline of 5 is replaced by the EndTime and the mark is set. d2 already
// has the mark and keeps its 7, although its EndTime differs.
TEST(MigrateDailyTaskEndTimesTest, AnUnmarkedChainTakesItsEndTimeOnce) {
    const auto save = Parsed(
        R"({"taskSave":{"DailyTasks":[{"Identifier":"d1","Deadline":5,"EndTime":"2021-06-01T23:59:59Z"},)"
        R"({"Identifier":"d2","Deadline":7,"HasMigratedEndTimeToDeadline":true,"EndTime":"2021-06-02T00:00:00Z"}]}})");
    MigrateDailyTaskEndTimes::Execute(*save);
    const auto& daily = save->TaskSave().GetOrElse(nullptr)->DailyTasks();
    EXPECT_EQ(daily[0]->Deadline(), DateTime(2021, 6, 1, 23, 59, 59, 0, Platform::DateTimeKind::Utc));
    EXPECT_TRUE(daily[0]->HasMigratedEndTimeToDeadline());
    EXPECT_EQ(daily[1]->Deadline().Ticks(), 7);

    // A new EndTime makes a second move visible: without the mark, the next run would set the
    // Deadline to 2030 and the text would no longer match.
    daily[0]->SetEndTime(DateTime(2030, 1, 1));
    const auto once = SaveConverter::ToJson(*save);
    MigrateDailyTaskEndTimes::Execute(*save);
    EXPECT_EQ(SaveConverter::ToJson(*save), once);
}

TEST(MigrateInAppReviewTest, TheReviewRecordIsCompletedOnlyAfterTheReviewedTask) {
    struct Case {
        std::string name;
        std::string json;
        bool completed;
    };
    // Only the first record with the exact task id counts, and it needs a CompletionTimes above 0.
    // That is why a count of 1 in a second record gives false, and so does an id in small letters.
    const std::vector<Case> cases = {
        {"completed twice", R"({"taskSave":{"Tasks":[{"TaskID":"OsricTheBuilder1","CompletionTimes":2}]}})",
         true},
        {"never completed", R"({"taskSave":{"Tasks":[{"TaskID":"OsricTheBuilder1","IsActive":true}]}})",
         false},
        {"first record counts",
         R"({"taskSave":{"Tasks":[{"TaskID":"OsricTheBuilder1"},{"TaskID":"OsricTheBuilder1","CompletionTimes":1}]}})",
         false},
        {"other letter case", R"({"taskSave":{"Tasks":[{"TaskID":"osricthebuilder1","CompletionTimes":1}]}})",
         false},
        {"no task sub-save", "{}", false},
    };
    for (const Case& c : cases) {
        const auto save = Parsed(c.json);
        MigrateInAppReview::Execute(*save);
        const auto review = save->InAppReviewSave().GetOrElse(nullptr);
        // A review record is created in every one of these cases, even for an empty document, and
        // only its completed flag depends on the tasks.
        ASSERT_NE(review, nullptr) << c.name;
        EXPECT_EQ(review->IsCompleted(), c.completed) << c.name;
        EXPECT_EQ(review->FlowDisplayCount(), 0) << c.name;
        EXPECT_FALSE(review->FlowLastSeen().HasValue()) << c.name;
    }
}

// The task was completed twice, which would give a completed record if there were none, but the
// existing record is kept with its own values.
TEST(MigrateInAppReviewTest, AnExistingReviewRecordIsLeftAlone) {
    const auto save =
        Parsed(R"({"taskSave":{"Tasks":[{"TaskID":"OsricTheBuilder1","CompletionTimes":2}]},)"
               R"("inAppReviewSave":{"flowDisplayCount":3,"flowLastSeen":99,"cooldownType":1}})");
    MigrateInAppReview::Execute(*save);
    EXPECT_EQ(SubSaveJson(*save, "inAppReviewSave"),
              R"({"flowDisplayCount":3,"flowLastSeen":99,"cooldownType":1})");
    EXPECT_EQ(save->InAppReviewSave().GetOrElse(nullptr)->CooldownType(),
              InAppReview::InAppReviewCooldownType::Long);
}

// A board of `cells` slots, empty but for the named items.
std::string Board(int cells, const std::map<int, std::string>& items, int areasOpened) {
    std::string json = R"({"boardSave":{"AreasOpened":)" + std::to_string(areasOpened) + R"(,"BoardItems":[)";
    // Only keys from 0 to cells - 1 are looked up, so an item at 70 on a board of 65 cells doesn't
    // reach the text. An unnamed slot still becomes an item object with an empty name, not null.
    for (int i = 0; i < cells; ++i) {
        const auto found = items.find(i);
        json += std::string(i ? "," : "") + R"({"itemDataName":")" +
                (found == items.end() ? "" : found->second) + R"("})";
    }
    return json + "]}}";
}

// With nothing in cell 54, or a board too short to have it, the board is left alone without a
// warning. Otherwise each of the four switch items that isn't found gives one warning, those found
// are removed, and 9 opened areas become 8 while 6 stay 6. With Rock in cell 54 none is found,
// which makes 4 warnings and leaves the areas at 9.
TEST(MigrateBoardSaveRemoveStairsTest, TheSwitchItemsOfOlderBoardsAreRemoved) {
    struct Case {
        std::string name;
        int cells;
        std::map<int, std::string> items;
        int areasOpened;
        std::map<int, std::string> itemsAfter;
        int areasAfter;
        std::size_t warnings;
    };
    const std::map<int, std::string> allFour = {{54, "TeleportToRight"},
                                                {55, "TeleportToRightEmpty"},
                                                {63, "TeleportToLeft"},
                                                {64, "TeleportToLeftEmpty"}};
    // In the last case the TeleportToLeft in cell 0 counts as missing: it stays where it is and
    // accounts for the one warning.
    const std::vector<Case> cases = {
        {"all four", 65, allFour, 9, {}, 8, 0},
        {"without the left switch",
         65,
         {{54, "TeleportToRight"}, {55, "TeleportToRightEmpty"}, {64, "TeleportToLeftEmpty"}, {70, "Rock"}},
         9,
         {},
         8,
         1},
        {"six areas stay", 65, allFour, 6, {}, 6, 0},
        {"a real item in the switch cell",
         65,
         {{54, "Rock"}, {3, "Tree"}},
         9,
         {{54, "Rock"}, {3, "Tree"}},
         9,
         4},
        {"an empty switch cell", 65, {{63, "TeleportToLeft"}}, 9, {{63, "TeleportToLeft"}}, 9, 0},
        {"a board without the switch cell", 40, {{0, "TeleportToRight"}}, 9, {{0, "TeleportToRight"}}, 9, 0},
        {"a switch only in the first cell",
         65,
         {{0, "TeleportToLeft"},
          {54, "TeleportToRight"},
          {55, "TeleportToRightEmpty"},
          {64, "TeleportToLeftEmpty"}},
         9,
         {{0, "TeleportToLeft"}},
         8,
         1},
    };
    for (const Case& c : cases) {
        const auto save = Parsed(Board(c.cells, c.items, c.areasOpened));
        // The capture has to exist before Execute runs, and a new one for each case starts the
        // message count at zero.
        const Tests::SaveLogCapture log;
        MigrateBoardSaveRemoveStairs::Execute(*save);
        const auto expected = Parsed(Board(c.cells, c.itemsAfter, c.areasAfter));
        EXPECT_EQ(SubSaveJson(*save, "boardSave"), SubSaveJson(*expected, "boardSave")) << c.name;
        EXPECT_EQ(log.Messages().size(), c.warnings) << c.name;
        for (const auto& message : log.Messages()) {
            EXPECT_EQ(Tests::WithoutCallerLine(message), "Suspicious player save during migration.")
                << c.name;
        }
    }
}

TEST(MigrateBoardSaveRemoveStairsTest, AMissingSwitchCellNeedsNoFix) {
    PlayerSave save;
    save.SetBoardSave({});
    auto& slots = save.BoardSave().GetOrElse(nullptr)->BoardItems();
    // resize fills the new slots with null pointers, so cell 54 exists but holds no item object, a
    // state that boards from Board() don't have.
    slots.resize(60);
    slots[10] = std::make_shared<Board::ItemDataVariables>();
    slots[10]->itemDataName = "TeleportToLeft";
    MigrateBoardSaveRemoveStairs::Execute(save);
    EXPECT_EQ(slots[10]->itemDataName, "TeleportToLeft");
}

// The amounts under money and Gold both go to the coins, 250 + 5 + 1 = 256, with one warning for
// the two, and Shells stays a resource.
TEST(MigrateStrayCoinsTest, CoinsStoredAsAResourceBecomeCoinsOnceWithOneWarning) {
    const std::string stray =
        R"({"generalSave":{"Coins":250},)"
        R"("playerResourcesSave":{"resources":{"resources":{"money":5,"Shells":2,"Gold":1}}}})";
    Tests::SaveLogCapture logs;

    const auto loaded = SaveConverter::FromJson(stray);
    ASSERT_TRUE(loaded) << loaded.Error().ToString();
    const auto& save = *loaded.Value();
    EXPECT_EQ(save.GeneralSave().GetOrElse(nullptr)->Coins(), 256);
    const auto& resources = save.PlayerResourcesSave().GetOrElse(nullptr)->Resources();
    EXPECT_EQ(resources.Resources(), (Common::PlayerResources::Amounts{{"Shells", 2}}));
    EXPECT_EQ(logs.Messages().size(), 1U);

    // The written text no longer holds the two ids, so a second load finds nothing to move and
    // logs nothing more.
    const auto again = SaveConverter::FromJson(SaveConverter::ToJson(save));
    ASSERT_TRUE(again);
    EXPECT_EQ(again.Value()->GeneralSave().GetOrElse(nullptr)->Coins(), 256) << "moved once";
    EXPECT_EQ(logs.Messages().size(), 1U);
}

// A list given as null and a sub-save that isn't there at all are separate cases, and no fix-up
// may throw on either.
TEST(LoadTimeFixUpsTest, NullListsAndMissingSubSavesNeedNoFix) {
    const auto save = Parsed(
        R"({"eventsSave":{"ActiveEvents":null,"PastEvents":null,"activeEventsV2":null,"pastEventsV2":null},)"
        R"("taskSave":{"Tasks":null,"DailyTasks":null},"boardSave":{"BoardItems":null}})");
    EXPECT_NO_THROW(RunAll(*save));
    EXPECT_NO_THROW(RunAll(*Parsed("{}")));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::Migrations
