/*
 * Runs the shipped migration steps one by one on legacy preference keys and compares what they
 * write. A test sets the keys, executes the entry at one index of a newly created list without the
 * controller, and reads the keys back, so exceptions reach the test and no migration index is
 * involved. The base fixture supplies small lookup tables and a fake clock fixes the time used for
 * decay. The last test leaves the fixture aside and feeds the resource files of the source tree to
 * the steps that read them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "MigrationTestSupport.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/DeviceClock.h"
#include "Quillmoor/Migration/MigrationCommandFactory.h"
#include "Quillmoor/Migration/MigrationException.h"
#include "Quillmoor/Migration/Scripts/BackpackReset.h"
#include "Quillmoor/Migration/Scripts/MigrateRemoveExcessBackpacks_0_16_0.h"

namespace Tarnwick::Quillmoor::Migration {
namespace {

using Tests::PrefsTest;

class MigrationStepsTest : public PrefsTest {
protected:
    void SetUp() override {
        PrefsTest::SetUp();
        // Replaces the global device clock, so TearDown has to reset it or later tests would keep
        // this fixed time.
        Platform::DeviceClock::Set(clock_);
    }
    void TearDown() override {
        Platform::DeviceClock::Reset();
        PrefsTest::TearDown();
    }

    // The shipped list entry at that index, run once.
    static void RunStep(std::size_t index) { (*MigrationCommandFactory().Create())[index]->Execute(); }

    // A legacy board of `cells` empty records with the named items.
    static std::string Board(int cells, const std::vector<std::pair<int, std::string>>& items) {
        // Each cell starts as a record with an empty name, which is not the same as the {} that
        // some steps leave behind.
        auto board = Platform::Json::JsonValue::array();
        for (int i = 0; i < cells; ++i) {
            board.push_back(Platform::Json::JsonValue{{"itemDataName", ""}});
        }
        for (const auto& [index, name] : items) {
            // The index must be below `cells`, because only that many records exist at this point.
            board[static_cast<std::size_t>(index)]["itemDataName"] = name;
        }
        return board.dump();
    }

    // The fallback separates a record without a name from one whose name is the empty string.
    static std::string NameAt(const std::string& key, std::size_t index) {
        return Platform::Json::JsonValue::parse(Text(key))[index].value("itemDataName", "<none>");
    }

    // Stays above the clock, whose initialiser reads it.
    const Platform::DateTime now_{2024, 5, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc};
    std::shared_ptr<Platform::FakeDeviceClock> clock_ = std::make_shared<Platform::FakeDeviceClock>(now_);
};

TEST_F(MigrationStepsTest, Step1KeepsTheFirstBackpackAndEmptiesTheOthers) {
    // Four candidates: cell 3 is the first match and stays, 10 and 40 become {}. Cell 20 differs
    // in case and is left alone, so this step compares names exactly. Cell 40 is the last of 41
    // and shows that the scan reaches the end.
    Set("savedgame", Board(41, {{3, "Backpack1"}, {10, "Backpack1"}, {20, "backpack1"}, {40, "Backpack1"}}));
    RunStep(1);
    const auto board = Platform::Json::JsonValue::parse(Text("savedgame"));
    EXPECT_EQ(board[3].dump(), R"({"itemDataName":"Backpack1"})");
    EXPECT_EQ(board[10].dump(), "{}");
    EXPECT_EQ(board[20].dump(), R"({"itemDataName":"backpack1"})");
    EXPECT_EQ(board[40].dump(), "{}");
    // The board must be written on a single line.
    EXPECT_EQ(Text("savedgame").find('\n'), std::string::npos);
}

TEST_F(MigrationStepsTest, Step1RefusesABoardThatIsNoListOfRecords) {
    Scripts::MigrateRemoveExcessBackpacks_0_16_0 step;
    // "[1]" is valid JSON, but its element is no record; the next text does not parse at all. Both
    // end in the same exception type, while an empty text counts as an empty board.
    EXPECT_THROW(step.Execute("[1]"), MigrationException);
    EXPECT_THROW(step.Execute("{broken"), MigrationException);
    EXPECT_EQ(step.Execute(""), "[]");
}

TEST_F(MigrationStepsTest, Step2RaisesEnergyToTheMaximumAndDropsTheLegacyDates) {
    struct Case {
        int energy, maxEnergy, expected;
    };
    // The result is the larger of the two values: 5 of 40 becomes 40, while 55 is above the
    // maximum and is not cut down.
    for (const Case& c : {Case{5, 40, 40}, Case{55, 40, 55}}) {
        Set("energy", c.energy);
        Set("max_energy", c.maxEnergy);
        Set("lastenti", R"("2020-01-01T00:00:00Z")");
        Set("lasttimeuseshop", R"("2020-01-01T00:00:00Z")");
        RunStep(2);
        EXPECT_EQ(Int("energy"), c.expected);
        // The dates are overwritten with an empty text, not removed; a removed key would read as
        // "<absent>".
        EXPECT_EQ(Text("lastenti"), "");
        EXPECT_EQ(Text("lasttimeuseshop"), "");
    }
}

TEST_F(MigrationStepsTest, Step3NamesItemsByIdentifierEverywhere) {
    // The gifts are a comma-separated text. The empty entry between the two commas keeps its
    // place, and Rock1, which is not in the table, passes through unchanged.
    Set("gifts", "egg_pink,,tool_a,Rock1");
    Set("savedgame", R"([{"itemDataName":"egg_pink","webbed":true},{},{"itemDataName":null}])");
    Set("backpack", R"([{"itemDataName":"tool_a"}])");
    Set("saveflashsale", R"([{"itemDataName":"unknown","price":3}])");
    RunStep(3);
    EXPECT_EQ(Text("gifts"), "PinkEgg1,,Tool1,Rock1");
    // Only the name changes: other fields survive, a record without a name stays {}, and a null
    // name becomes an empty text.
    EXPECT_EQ(Json("savedgame"), R"([{"itemDataName":"PinkEgg1","webbed":true},{},{"itemDataName":""}])");
    EXPECT_EQ(Json("backpack"), R"([{"itemDataName":"Tool1"}])");
    EXPECT_EQ(Json("saveflashsale"), R"([{"itemDataName":"unknown","price":3}])");
}

TEST_F(MigrationStepsTest, Step3KeepsAnEmptyGiftTextEmptyAndFailsWhenItsLookupDoesNotRead) {
    Set("gifts", "");
    RunStep(3);
    EXPECT_EQ(Text("gifts"), "");
    // Registering under the same key replaces the table from the fixture with text that does not
    // parse.
    Platform::Engine::Resources::RegisterText("Migration/Migrate_0_19_ItemNameLookup", "[not a table");
    Set("gifts", "egg_pink");
    EXPECT_THROW(RunStep(3), MigrationException);
    // The gifts keep their old text, so the failure comes before they are rewritten.
    EXPECT_EQ(Text("gifts"), "egg_pink");
}

TEST_F(MigrationStepsTest, Step4NamesTasksByIdentifierAndDropsRecordsWithoutOne) {
    Set("taskstate", R"([{"id":"task_garden_1","completed":1},{"completed":0}])");
    // The two keys name the task in different fields, "id" and "Identifier". Orchard2 is not in
    // the lookup and is kept as it is; only the record lacking the field is dropped.
    Set("activetasks", R"([{"Identifier":"task_garden_1"},{"Other":1},{"Identifier":"Orchard2"}])");
    RunStep(4);
    EXPECT_EQ(Json("taskstate"), R"([{"id":"Garden1","completed":1}])");
    EXPECT_EQ(Json("activetasks"), R"([{"Identifier":"Garden1"},{"Identifier":"Orchard2"}])");
}

TEST_F(MigrationStepsTest, Step5TurnsCompletedIntoAFlagAndDropsStatesWithoutIt) {
    // Covers the forms the old value may take: 2 counts as done just like 1 would, 0 does not, and
    // the text "True" is read as a flag. C has no value and disappears from the list.
    Set("taskstate",
        R"([{"id":"A","completed":2},{"id":"B","completed":0},{"id":"C"},{"id":"D","completed":"True"}])");
    RunStep(5);
    EXPECT_EQ(Json("taskstate"),
              R"([{"id":"A","completed":true},{"id":"B","completed":false},{"id":"D","completed":true}])");
}

TEST_F(MigrationStepsTest, Step5ReadsNoTaskStatesAsAnEmptyList) {
    RunStep(5);
    // The key was never set, so the step itself must have written the empty list.
    EXPECT_EQ(Json("taskstate"), "[]");
}

TEST_F(MigrationStepsTest, Step6PlacesTheSwitchesAndSkipsCellsPastTheBoard) {
    // The test table puts one switch at cell 4 and another at 70. Cell 4 is overwritten even
    // though a rock lies there; 70 is past the 63 cells and is skipped rather than making the
    // board grow.
    Set("savedgame", Board(63, {{4, "Rock1"}}));
    RunStep(6);
    EXPECT_EQ(NameAt("savedgame", 4), "TeleportToRight");
    EXPECT_EQ(Platform::Json::JsonValue::parse(Text("savedgame")).size(), 63u);
}

TEST_F(MigrationStepsTest, Step7TurnsSwitchesOffTheirCellsIntoDecayingDuplicators) {
    // The table allows the switch at cell 4 only. The one at cell 6 is replaced although its name
    // is in lower case, so this step ignores case.
    Set("savedgame", Board(10, {{4, "TeleportToRight"}, {6, "teleporttoright"}, {7, "Rock1"}}));
    RunStep(7);
    const auto board = Platform::Json::JsonValue::parse(Text("savedgame"));
    EXPECT_EQ(board[4].dump(), R"({"itemDataName":"TeleportToRight"})");
    EXPECT_EQ(board[6].value("itemDataName", ""), "Duplicator1");
    // The table gives 3600 seconds, so with the clock at 12:00 UTC the duplicator decays at 13:00.
    // The exact comparison works only because the clock is fixed.
    EXPECT_EQ(board[6].value("decayTime", ""), now_.AddSeconds(3600).ToIsoString());
    EXPECT_EQ(board[7].dump(), R"({"itemDataName":"Rock1"})");
}

TEST_F(MigrationStepsTest, Step8TurnsTheRetiredEggsIntoCoins) {
    // GreenEgg1 and pinkegg1 become Gold2, whatever their case, and the other fields of the record
    // stay. PinkEgg2 is not retired and does not change.
    Set("savedgame", R"([{"itemDataName":"GreenEgg1","boxed":true},{"itemDataName":"PinkEgg2"}])");
    Set("backpack", R"([{"itemDataName":"pinkegg1"}])");
    RunStep(8);
    EXPECT_EQ(Json("savedgame"), R"([{"itemDataName":"Gold2","boxed":true},{"itemDataName":"PinkEgg2"}])");
    EXPECT_EQ(Json("backpack"), R"([{"itemDataName":"Gold2"}])");
}

TEST_F(MigrationStepsTest, Step9KeepsTheFirstBackpackAndTurnsTheOthersIntoDuplicators) {
    Set("savedgame", Board(5, {{1, "Backpack1"}}));
    RunStep(9);
    // Parsing and dumping brings the expected board into the same compact form as the stored one.
    EXPECT_EQ(Json("savedgame"), Platform::Json::JsonValue::parse(Board(5, {{1, "Backpack1"}})).dump());

    // Cell 1 is kept as the first match. Cell 2 is replaced despite its capitals, so unlike step 1
    // this step ignores case.
    Set("savedgame", Board(5, {{1, "Backpack1"}, {2, "BACKPACK1"}, {4, "Backpack1"}}));
    RunStep(9);
    EXPECT_EQ(NameAt("savedgame", 1), "Backpack1");
    EXPECT_EQ(NameAt("savedgame", 2), "Duplicator1");
    EXPECT_EQ(NameAt("savedgame", 4), "Duplicator1");
}

TEST_F(MigrationStepsTest, Step10DropsTheLegacySurvey) {
    Set("survey_model", R"({"State":1})");
    RunStep(10);
    // Here the key itself goes, which is why its presence is checked and not its text.
    EXPECT_FALSE(Has("survey_model"));
}

TEST_F(MigrationStepsTest, Step11PutsTheOnlyBackpackIntoTheFirstEmptyCell) {
    // Three backpacks exist, one stored and two as gifts, and exactly one may remain. All three
    // are taken out, the stored record becoming {}, and one is placed in cell 5, the first free
    // one after the five rocks. Cell 6 stays empty.
    Set("backpack", R"([{"itemDataName":"backpack1"},{"itemDataName":"Hat1"}])");
    Set("savedgame", Board(8, {{0, "Rock1"}, {1, "Rock1"}, {2, "Rock1"}, {3, "Rock1"}, {4, "Rock1"}}));
    Set("gifts", "backpack1,Egg1,backpack1");
    RunStep(11);
    EXPECT_EQ(Json("backpack"), R"([{},{"itemDataName":"Hat1"}])");
    EXPECT_EQ(Text("gifts"), "Egg1");
    EXPECT_EQ(NameAt("savedgame", 5), "backpack1");
    EXPECT_EQ(NameAt("savedgame", 6), "");
}

TEST_F(MigrationStepsTest, Step11KeepsOneBackpackOnTheBoard) {
    Set("savedgame", Board(4, {{1, "backpack1"}, {3, "backpack1"}}));
    Set("gifts", "backpack1");
    RunStep(11);
    // The backpack at cell 1 stays and the later one becomes {}. As the board already has one, the
    // gift is removed without being placed.
    EXPECT_EQ(Text("savedgame"),
              R"([{"itemDataName":""},{"itemDataName":"backpack1"},{"itemDataName":""},{}])");
    EXPECT_EQ(Text("gifts"), "");
}

TEST_F(MigrationStepsTest, Step11HandsTheBackpackOutAsTheNextGiftWhenTheBoardIsFull) {
    Set("savedgame", Board(2, {{0, "Rock1"}, {1, "Rock1"}}));
    // With no free cell the backpack joins the end of the gifts. The empty text is its own case,
    // because the result must not begin with a comma. The step adds a backpack even though these
    // players had none.
    for (const auto& [gifts, expected] :
         {std::pair<std::string, std::string>{"Egg1", "Egg1,backpack1"}, {"", "backpack1"}}) {
        Set("gifts", gifts);
        RunStep(11);
        EXPECT_EQ(Text("gifts"), expected);
    }
}

TEST_F(MigrationStepsTest, Step11GivesTheBackpackToARecordWithoutItemName) {
    // A record without a name counts as a free cell. Cell 1 comes first, so it gets the backpack
    // and keeps its other field, while cell 2 stays empty.
    Set("savedgame", R"([{"itemDataName":"Rock1"},{"webbed":true},{"itemDataName":""}])");
    RunStep(11);
    EXPECT_EQ(Text("savedgame"),
              R"([{"itemDataName":"Rock1"},{"webbed":true,"itemDataName":"backpack1"},{"itemDataName":""}])");
}

TEST_F(MigrationStepsTest, Step11WritesNothingWhenABackpackItemHasNoName) {
    Set("backpack", R"([{"boxed":true}])");
    Set("gifts", "backpack1");
    // Caught by hand because the message matters as well as the type. FAIL records a fatal failure
    // and returns, so it does not end up in the handler.
    try {
        RunStep(11);
        FAIL() << "expected the step to fail";
    } catch (const MigrationException& exception) {
        EXPECT_STREQ(exception.what(), "Serialized backpack item doesn't have a item id.");
    }
    // The three checks show that the step validates before it writes: gifts and backpack are
    // untouched, and no board was created.
    EXPECT_EQ(Text("gifts"), "backpack1");
    EXPECT_EQ(Text("backpack"), R"([{"boxed":true}])");
    EXPECT_FALSE(Has("savedgame"));
}

TEST_F(MigrationStepsTest, Step11RefusesABoardRecordThatIsNoObject) {
    // The number is valid JSON, so the refusal comes from the check of each record and not from
    // the parser.
    Set("savedgame", R"([{"itemDataName":"Rock1"},7])");
    try {
        RunStep(11);
        FAIL() << "expected the step to fail";
    } catch (const MigrationException& exception) {
        EXPECT_STREQ(exception.what(), "Serialized board state contains illegal serialization");
    }
}

// Stands outside the fixture, so it has to open and close the preferences and clear the resources
// itself.
TEST(ShippedMigrationResourcesTest, EveryStepThatReadsAResourceFindsItsForm) {
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    // The source folder comes from the environment; without it the test is skipped, not failed.
    if (source == nullptr) {
        GTEST_SKIP() << "QUILL_SOURCE_DIR is not set";
    }
    const std::filesystem::path folder =
        std::filesystem::path(source) / "content" / "Resources" / "Migration";
    for (const char* name :
         {"Migrate_0_19_ItemNameLookup", "Migrate_0_19_TaskNameLookup", "Migrate_1_0_0_TeleportLocations",
          "Migrate_1_0_1_RemoveExtraTeleportsAndReplaceWithDuplicatorsData",
          "Migrate_1_1_0_RemoveExtraBackpacksAndReplaceWithDuplicatorsData"}) {
        std::ifstream file(folder / (std::string(name) + ".json"));
        ASSERT_TRUE(file) << name;
        // The extra parentheses around the first iterator keep the line from being read as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The registered name has the folder prefix but no file extension, the form in which the
        // steps ask for it.
        Platform::Engine::Resources::RegisterText(std::string("Migration/") + name, text);
    }
    const auto list = MigrationCommandFactory().Create();
    const Platform::Testing::TempFolder prefs;
    Platform::Engine::PlayerPrefs::Open(prefs.Path() / "prefs.db");
    Platform::Engine::PlayerPrefs::SetString(
        "savedgame",
        R"([{"itemDataName":"TeleportToRight"},{"itemDataName":"Backpack1"},{"itemDataName":"Backpack1"}])");
    // These are the steps that need one of the five files. They run in ascending order on the same
    // board, as they would in a real migration.
    for (std::size_t index : {3u, 4u, 6u, 7u, 9u}) {
        EXPECT_NO_THROW((*list)[index]->Execute()) << index;
    }
    const auto board =
        Platform::Json::JsonValue::parse(Platform::Engine::PlayerPrefs::GetString("savedgame", ""));
    // The switch in cell 0 and the second backpack in cell 2 both end as duplicators, which takes
    // usable values from the files and not just text that parses.
    EXPECT_EQ(board[0].value("itemDataName", ""), "Duplicator1");
    EXPECT_EQ(board[2].value("itemDataName", ""), "Duplicator1");
    // Closed before the temporary folder goes out of scope, since the database file lies inside
    // it.
    Platform::Engine::PlayerPrefs::Close();
    Platform::Engine::Resources::Clear();
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Migration
