/*
 * Stores keys of the legacy save format, converts them to the newer PlayerSave JSON and checks the
 * result. GetInputFromPrefs gathers the keys, Migrate builds the JSON text, and Execute decides
 * whether that text may replace a stored PlayerSave, with LegacySaveMigrated marking the decision
 * as made. Many checks compare dumped text, so the order of members counts as well as their
 * values. Dates end up as ticks, units of 100 nanoseconds counted from the start of year 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "MigrationTestSupport.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/Migration/Scripts/MigrateItemDiscoveryFixedArrays.h"
#include "Quillmoor/Migration/Scripts/MigratePlayerSave.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {
namespace {

using Platform::Json::JsonValue;
using Tests::PrefsTest;

class LegacyConversionTest : public PrefsTest {
protected:
    // The conversion of whatever legacy keys the test stored.
    static JsonValue Converted() {
        // Goes through the two conversion steps directly and not through Execute, whose choice
        // between keeping and replacing a save has its own tests.
        return JsonValue::parse(
            MigratePlayerSave::Migrate(MigratePlayerSave::GetInputFromPrefs()).NewPlayerSaveJson);
    }

    // Builds a save with nothing but a level: 12 gives {"generalSave":{"Level":12}}.
    static std::string StoredSave(int level) {
        return R"({"generalSave":{"Level":)" + std::to_string(level) + "}}";
    }
};

// With no legacy key present even an unreadable save is left alone, and the marker stays unset.
TEST_F(LegacyConversionTest, WithoutLegacyStateNothingIsWritten) {
    Set("PlayerSave", "not even JSON");
    MigratePlayerSave::Execute();
    EXPECT_EQ(Text("PlayerSave"), "not even JSON");
    EXPECT_FALSE(Has("LegacySaveMigrated"));
}

// Equal levels favour the stored save, as only a lower one is replaced. The marker is set all the
// same, so the question is settled although nothing was converted.
TEST_F(LegacyConversionTest, AStoredSaveAtTheLegacyLevelIsKept) {
    Set("player_state", "{}");
    Set("levelsclaim", 12);
    Set("PlayerSave", StoredSave(12));
    MigratePlayerSave::Execute();
    EXPECT_EQ(Text("PlayerSave"), StoredSave(12));
    EXPECT_EQ(Int("LegacySaveMigrated"), 1);
}

// The stored level 12 is below the legacy 13, so the converted save takes its place and the marker
// is set.
TEST_F(LegacyConversionTest, AStoredSaveBehindTheLegacyLevelIsReplacedOnceAndForAll) {
    Set("player_state", "{}");
    Set("levelsclaim", 13);
    Set("PlayerSave", StoredSave(12));
    MigratePlayerSave::Execute();
    EXPECT_EQ(JsonValue::parse(Text("PlayerSave"))["generalSave"]["Level"], 13);
    EXPECT_EQ(Int("LegacySaveMigrated"), 1);

    // A later, lower save (a reset account, a cloud save chosen) is never overwritten by stale legacy state.
    Set("PlayerSave", StoredSave(1));
    MigratePlayerSave::Execute();
    EXPECT_EQ(Text("PlayerSave"), StoredSave(1));
}

// The stored 7 is ahead of the legacy 5 and the save is kept. If the lower-case spelling were
// ignored, there would be no level to hold against the 5.
TEST_F(LegacyConversionTest, TheLowerCaseLevelCountsWhenThereIsNoOther) {
    Set("player_state", "{}");
    Set("levelsclaim", 5);
    Set("PlayerSave", R"({"generalSave":{"level":7}})");
    MigratePlayerSave::Execute();
    EXPECT_EQ(Text("PlayerSave"), R"({"generalSave":{"level":7}})");
}

// The text is valid JSON but an array, so it has no level to compare. It is copied unchanged to a
// second key before the converted save overwrites it, so nothing the player had is lost.
TEST_F(LegacyConversionTest, AStoredSaveThatIsNoObjectIsKeptAsideAndReplaced) {
    Set("player_state", "{}");
    Set("PlayerSave", "[1,2]");
    MigratePlayerSave::Execute();
    EXPECT_EQ(Text("PlayerSave.unreadable"), "[1,2]");
    EXPECT_TRUE(JsonValue::parse(Text("PlayerSave")).is_object());
}

// One full set of legacy keys, in which values from separate keys meet in one section and values
// from one key spread over several. For instance, prompt_model_key feeds both the backpack and the
// tutorial section.
TEST_F(LegacyConversionTest, TheConvertedSaveReadsAsASaveWithTheLegacyValues) {
    Set("player_state",
        R"({"Timestamps":{"EnergyAdRefillAvailableDateTime":"2021-06-01T00:00:00Z"},"AdLimits":[{"Type":1,"Amount":2}],)"
        R"("TutorialsModel":{"CreatorCurrencyCollectTutorial":{"IsCompleted":true}},"Resources":{"CUR_Wood":4},)"
        R"("BundleHistory":{"Bought":["B1"],"Presented":["B1","B2"]}})");
    Set("levelsclaim", 7);
    Set("money", 250);
    Set("gems", 9);
    Set("energy", 30);
    Set("max_energy", 40);
    // The stored text includes the quotation marks, as the date was saved as a JSON string.
    Set("LastEnergyTick", R"("2021-06-01T10:00:00Z")");
    Set("savedgame", R"([{"itemDataName":"Rock1"}])");
    Set("areasopened", 3);
    // The name is read in both spellings, SettingsName and settingsname.
    Set("conv_off_models",
        R"([{"SettingsName":"B1","Started":true,"DeathTime":"2021-06-02T00:00:00Z"},{"settingsname":"B3"}])");
    Set("taskstate", R"([{"id":"Garden1","completed":true},{"id":"Garden2","completed":false}])");
    Set("activetasks", R"([{"Identifier":"Garden2"}])");
    Set("tutorial_completed", 1);
    Set("prompt_model_key", R"({"lowLevelCollectionTutorialShowTimes":2,"backpackTutorialPrompted":true})");
    Set("player_profile_key", R"({"PlayerDisplayName":"Oakvale","ChangeTimes":1,"Prompted":true})");
    Set("app_save_version", "1.2.0");

    const JsonValue save = Converted();
    const auto read = GameSave::SaveConverter::FromJson(save.dump());
    // Comes before the detailed checks: matching text would be worth little if the save could not
    // be loaded.
    ASSERT_TRUE(read.Ok()) << read.Error().ToString();

    // 637581384000000000 is 10:00 UTC on 1 June 2021. Experience and the unlimited energy end have
    // no legacy key here and become 0.
    EXPECT_EQ(save["generalSave"].dump(),
              R"({"Level":7,"Experience":0,"Energy":30,"MaxEnergy":40,"Coins":250,"Gems":9,)"
              R"("unlimitedEnergyEndTime":0,"lastEnergyTickTime":637581384000000000,"HasInitialized":true})");
    EXPECT_EQ(save["adSave"].dump(),
              R"({"nextEnergyAdAvailableTime":637581024000000000,"nextBubbleAdAvailableTime":null,)"
              R"("adLimits":[{"Type":1,"Amount":2}]})");
    // Bundles are merged by name from the purchase history and the offers. B1 is in both, so it is
    // bought, seen and active with an end. B2 was only presented and has a null end. B3 is known
    // only from its offer, which has no DeathTime, so its end is 0 and not null.
    EXPECT_EQ(save["shopSave"]["bundles"].dump(),
              R"([{"identifier":"B1","isActive":true,"endTime":637581888000000000,"isBought":true,)"
              R"("lastBoughtTime":null,"hasBeenSeen":true},)"
              R"({"identifier":"B2","isActive":false,"endTime":null,"isBought":false,"lastBoughtTime":null,)"
              R"("hasBeenSeen":true},)"
              R"({"identifier":"B3","isActive":false,"endTime":0,"isBought":false,"lastBoughtTime":null,)"
              R"("hasBeenSeen":false}])");
    // A completed task becomes one completion, and activity comes from the separate activetasks
    // list, which names only Garden2.
    EXPECT_EQ(save["taskSave"]["Tasks"].dump(),
              R"([{"TaskID":"Garden1","IsActive":false,"CompletionTimes":1},)"
              R"({"TaskID":"Garden2","IsActive":true,"CompletionTimes":0}])");
    EXPECT_EQ(save["boardSave"].dump(), R"({"AreasOpened":3,"BoardItems":[{"itemDataName":"Rock1"}]})");
    EXPECT_EQ(save["backpackSave"]["BackpackTutorialPrompted"], true);
    EXPECT_EQ(save["tutorialSave"].dump(),
              R"({"IsCompleted":true,"TutorialStep":0,"LowLevelCollectionTutorialPromptCount":2})");
    EXPECT_EQ(save["playerProfileSave"].dump(),
              R"({"TownName":"Oakvale","TownNameChangeCount":1,"TownNameChangePrompted":true})");
    EXPECT_EQ(save["playerMetadataSave"]["ApplicationSemanticVersion"], "1.2.0");
    EXPECT_EQ(save["creatorMaterialSave"].dump(),
              R"({"CreatorCurrencyCollectTutorial":{"IsCompleted":true}})");
    EXPECT_EQ(save["playerResourcesSave"].dump(), R"({"resources":{"CUR_Wood":4}})");
}

// Only the last digit is cut off: Garden1 to Garden9 give the chain Garden, while Garden10 to
// Garden12 give Garden1. A chain is listed once, however many tasks lead to it, and only if a key
// made of "taskstarted" and its name exists. Garden1 is therefore missing at first.
TEST_F(LegacyConversionTest, TaskChainsAreTheIdsUpToTheirLastDigitWithAStartedKey) {
    JsonValue states = JsonValue::array();
    for (int i = 1; i <= 12; ++i) {
        states.push_back(JsonValue{{"id", "Garden" + std::to_string(i)}, {"completed", false}});
    }
    // An id without a digit and an empty id must neither add a chain nor upset the conversion.
    states.push_back(JsonValue{{"id", "Orchard"}});
    states.push_back(JsonValue{{"id", ""}});
    Set("taskstate", states.dump());
    Set("taskstartedGarden", 1);
    EXPECT_EQ(Converted()["taskSave"]["TaskChains"].dump(),
              R"([{"TaskChainID":"Garden","IsAccepted":true}])");

    // The key's presence puts the chain in the list and its value decides on acceptance, so 0
    // yields an entry that is not accepted.
    Set("taskstartedGarden1", 0);
    EXPECT_EQ(Converted()["taskSave"]["TaskChains"].dump(),
              R"([{"TaskChainID":"Garden","IsAccepted":true},{"TaskChainID":"Garden1","IsAccepted":false}])");
}

// The three states split into two flags: 0 is undiscovered, 1 is discovered and still new, 2 is
// discovered and no longer new. Blank text gives an empty list rather than an error.
TEST_F(LegacyConversionTest, DiscoveriesBecomeDiscoveredAndNewFlags) {
    EXPECT_EQ(MigrateItemDiscoveryFixedArrays::Execute(R"([{"dataType":"Tool","discoveries":[0,1,2]}])"),
              R"({"DiscoveryStateList":[{"ItemType":"Tool","DiscoveryStateEntryList":[)"
              R"({"IsDiscovered":false,"IsNew":false},{"IsDiscovered":true,"IsNew":true},)"
              R"({"IsDiscovered":true,"IsNew":false}]}]})");
    EXPECT_EQ(MigrateItemDiscoveryFixedArrays::Execute("  "), R"({"DiscoveryStateList":[]})");
}

// The empty entry between the two commas is kept as an item of its own. An empty text, however,
// means no gifts and not one gift with an empty id, which is what a plain split would give.
TEST_F(LegacyConversionTest, GiftsKeepTheirEmptyEntriesAndNoGiftsAreAnEmptyList) {
    Set("gifts", "a,,b");
    EXPECT_EQ(Converted()["giftBoxSave"].dump(), R"({"ItemIDs":["a","","b"]})");
    Set("gifts", "");
    EXPECT_EQ(Converted()["giftBoxSave"].dump(), R"({"ItemIDs":[]})");
}

// Covers both cases: the shop key is stored but empty, and the energy key is not stored at all.
// 621355968000000000 is the tick count of 1 January 1970.
TEST_F(LegacyConversionTest, AbsentOrEmptyDatesReadAsTheStartOf1970) {
    Set("lasttimeuseshop", "");
    const JsonValue save = Converted();
    EXPECT_EQ(save["shopSave"]["lastFlashSaleResetTime"], 621355968000000000);
    EXPECT_EQ(save["generalSave"]["lastEnergyTickTime"], 621355968000000000);
}

// A date that is present but cannot be read gives 0, unlike an absent one, which gives 1970. Each
// of the two bad keys logs one error, and the conversion carries on.
TEST_F(LegacyConversionTest, UnreadableKeysAreLoggedAndReadAsEmpty) {
    Set("savedgame", "{broken");
    Set("LastEnergyTick", "yesterday");
    const JsonValue save = Converted();
    EXPECT_EQ(save["boardSave"]["BoardItems"].dump(), "[]");
    EXPECT_EQ(save["generalSave"]["lastEnergyTickTime"], 0);
    EXPECT_EQ(Errors(), 2);
}

// These members are copied over as they are, so a wrong kind would end up in the new save. An
// object for a list, a list for an object, a text and a number each become null with one warning,
// and the save still loads.
TEST_F(LegacyConversionTest, CopiedMembersOfTheWrongFormAreLeftOutSoTheSaveStillReads) {
    Set("player_state", R"({"AdLimits":{"Type":1},"TutorialsModel":[1],"EventsModel":"old","Resources":5})");
    const JsonValue save = Converted();
    EXPECT_TRUE(save["adSave"]["adLimits"].is_null());
    EXPECT_TRUE(save["creatorMaterialSave"].is_null());
    EXPECT_TRUE(save["eventsSave"].is_null());
    EXPECT_TRUE(save["playerResourcesSave"]["resources"].is_null());
    EXPECT_EQ(Warnings(), 4);
    EXPECT_TRUE(GameSave::SaveConverter::FromJson(save.dump()).Ok());
}

TEST_F(LegacyConversionTest, AConversionThatDoesNotReadAsASaveStoresNothing) {
    Set("player_state", "{}");
    // An object in place of the name gets through the conversion but makes the result fail to load
    // as a save.
    Set("player_profile_key", R"({"PlayerDisplayName":{"not":"text"}})");
    // Level 0 is below the legacy 3, so the save would be replaced if the conversion were
    // readable. The failed load alone keeps it, and as the marker stays unset, a later run can try
    // again.
    Set("PlayerSave", StoredSave(0));
    Set("levelsclaim", 3);
    MigratePlayerSave::Execute();
    EXPECT_EQ(Text("PlayerSave"), StoredSave(0));
    EXPECT_FALSE(Has("LegacySaveMigrated"));
    EXPECT_EQ(Errors("no readable save"), 1);
}

// Here the input comes from a single document instead of separate keys. PlayerState and BoardState
// have each other's kind and fall back to an empty object and an empty array, and the text in
// Money gives 0 coins. The date carries escaped quotation marks inside its string and is still
// read, while the missing shop time becomes the start of 1970.
TEST(LegacyServerDocumentTest, MembersOfAnotherKindReadAsEmptyAndEscapedDatesRead) {
    const auto document =
        JsonValue::parse(R"({"PlayerState":[1],"BoardState":{"a":1},"Level":4,"Money":"lots",)"
                         R"("LastEnergyTick":"\"2021-06-01T10:00:00Z\"","SerializedGifts":"a,b"})");
    const auto input = MigratePlayerSaveInput::FromJsonObject(document);
    EXPECT_TRUE(input.PlayerState.is_object());
    EXPECT_TRUE(input.BoardItems.is_array());
    EXPECT_EQ(input.Level, 4);
    EXPECT_EQ(input.Coins, 0);
    EXPECT_EQ(input.LastEnergyTickTime, 637581384000000000);
    EXPECT_EQ(input.LastTimeShopUsed, 621355968000000000);
    EXPECT_EQ(input.GiftBoxItems, "a,b");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Migration::Scripts
