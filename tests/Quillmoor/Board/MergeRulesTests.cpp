/*
 * Checks what happens when one item is dropped on another: which drops are refused, what the
 * target cell holds afterwards, and which saves, reports and side effects follow. Most tests
 * arrange cells, call the fixture's Merged helper and compare the resulting id or "no merge", then
 * look at records, the log or the save. Tests that alter the catalogue call Ready again before
 * merging, so that the merge outputs are rebuilt from it. The last test asks MergeRules about bare
 * item data and needs no board.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "MergeTestSupport.h"
#include "Platform/Engine/LogType.h"
#include "Quillmoor/Board/MergeRules.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/TimeSkipAttribute.h"

namespace Tarnwick::Quillmoor::Board::Testing {
namespace {

using Platform::Engine::LogType;

class MergeRulesTest : public MergeBoardFixture {};

// Board 0: slot = row + 9 x column, so 0 and 1 are neighbours in column 0; board 1 starts at 63.
struct NoMergeCase {
    const char* name;
    // Runs on a cleared board, so it has to place everything its case needs.
    std::function<void()> arrange;
    int32_t from;
    int32_t to;
};

TEST_F(MergeRulesTest, DropsThatMustNotMergeLeaveBothCellsAsTheyWere) {
    const std::vector<NoMergeCase> cases = {
        {"same cell", [this] { Place(0, "Tool1"); }, 0, 0},
        {"other board", [this] { Place(0, "Tool1"), Place(63, "Tool1"); }, 0, 63},
        {"dragged bubbled",
         [this] { Place(0, "Tool1").ItemData()->itemDataVariables->bubble = true, Place(1, "Tool1"); }, 0, 1},
        {"target bubbled",
         [this] { Place(0, "Tool1"), Place(1, "Tool1").ItemData()->itemDataVariables->bubble = true; }, 0, 1},
        {"dragged locked", [this] { Place(0, "Tool1").locked = true, Place(1, "Tool1"); }, 0, 1},
        {"target locked", [this] { Place(0, "Tool1"), Place(1, "Tool1").locked = true; }, 0, 1},
        {"target boxed",
         [this] { Place(0, "Tool1"), Place(1, "Tool1").ItemData()->itemDataVariables->boxed = true; }, 0, 1},
        {"stairs", [this] { Place(0, "stairs_1"), Place(1, "stairs_1"); }, 0, 1},
        {"both webbed",
         [this] {
             Place(0, "Tool1").ItemData()->itemDataVariables->webbed = true;
             Place(1, "Tool1").ItemData()->itemDataVariables->webbed = true;
         },
         0, 1},
        {"top of chain", [this] { Place(0, "Tool6"), Place(1, "Tool6"); }, 0, 1},
        {"different items", [this] { Place(0, "Tool1"), Place(1, "Tool2"); }, 0, 1},
        {"empty target", [this] { Place(0, "Tool1"); }, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Manager().ClearBoard();
        c.arrange();
        const auto before = std::make_pair(Cell(c.from).ItemData(), Cell(c.to).ItemData());
        // Read after the arrangement, so that only writes made by the refused merge would count.
        const int writes = saveController->boardWrites;
        // The query and the merge itself must agree: a drop reported as not mergable is also
        // refused when it is carried out.
        EXPECT_FALSE(Manager().AreItemsMergable(&Cell(c.from), &Cell(c.to)));
        EXPECT_FALSE(Manager().MergeItems(Cell(c.from), Cell(c.to)));
        EXPECT_EQ(Cell(c.from).ItemData(), before.first);
        EXPECT_EQ(Cell(c.to).ItemData(), before.second);
        EXPECT_EQ(saveController->boardWrites, writes);
    }
    // The log is not reset between cases, so this one check covers them all: no refused drop may
    // cause a task check, announcement, sound, event or haptic tap.
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(MergeRulesTest, TheTopOfAChainMergesIntoItsOverride) {
    Define("Tool7", "Crown", 1);  // another chain; Tool6 still has no next level
    // Index 5 is Tool6 because SetUp defines Tool1 to Tool6 first. Defining something ahead of
    // them would make this line change another item.
    services.itemDatas[5]->overrideMerge = "Gems1";
    Ready();
    Place(0, "Tool6");
    Place(1, "Tool6");

    EXPECT_EQ(Merged(0, 1), "Gems1");
    EXPECT_TRUE(Cell(0).IsEmpty());
}

TEST_F(MergeRulesTest, AFreeItemOnItsWebbedTwinFreesItWithAFreshRecord) {
    Place(0, "Tool2");
    auto& target = Place(1, "Tool2");
    // Kept to tell a new record from the old one with its web flag cleared; the merge must put a
    // new one on the target cell.
    const auto oldRecord = target.ItemData()->itemDataVariables;
    oldRecord->webbed = true;

    Place(2, "Cleaning3").ItemData()->itemDataVariables->boxed = true;  // beside the target

    ASSERT_EQ(Merged(0, 1), "Tool3");

    // Merging into a webbed target opens the box beside it. The next test makes the same merge
    // with a free target, and there the box stays shut.
    EXPECT_FALSE(RecordAt(2).boxed);
    EXPECT_TRUE(Cell(0).IsEmpty());
    EXPECT_NE(Cell(1).ItemData()->itemDataVariables, oldRecord);
    EXPECT_FALSE(RecordAt(1).webbed);
    EXPECT_EQ(RecordAt(1).itemDataName, "Tool3");
}

TEST_F(MergeRulesTest, AFreeTargetRevealsNoBoxes) {
    Place(0, "Tool2");
    Place(1, "Tool2");
    Place(2, "Cleaning3").ItemData()->itemDataVariables->boxed = true;

    ASSERT_EQ(Merged(0, 1), "Tool3");

    EXPECT_TRUE(RecordAt(2).boxed);
}

TEST_F(MergeRulesTest, TheBoardIsSavedAndTasksCheckedBeforeTheMergeIsAnnounced) {
    Place(0, "Tool3");
    Place(1, "Tool3");

    ASSERT_EQ(Merged(0, 1), "Tool4");

    // The value is taken inside the ItemsMerged handler and starts at -1, so a positive number
    // proves both that the handler ran and that the board had been written by then.
    EXPECT_GT(writesAtMerged, 0);
    // Each board write of this test must have been one that also saves.
    EXPECT_EQ(saveController->boardWritesWithSave, saveController->boardWrites);
    const int check = log.IndexOf("check");
    // IndexOf gives -1 for a missing entry, which would pass the "less than" checks below. Once
    // "check" is known to exist, each later entry has to exist as well to be greater than the one
    // before it.
    ASSERT_GE(check, 0);
    EXPECT_LT(check, log.IndexOf("merged"));
    EXPECT_LT(log.IndexOf("merged"), log.IndexOf("sound"));
    EXPECT_LT(log.IndexOf("sound"), log.IndexOf("event"));
    EXPECT_LT(log.IndexOf("event"), log.IndexOf("haptic"));
    ASSERT_EQ(log.sounds.size(), 1U);
    EXPECT_EQ(log.sounds[0], SoundType::Merge);
    EXPECT_EQ(log.soundWeights[0], 3);
    EXPECT_EQ(log.mergedEventIds, std::vector<std::string>{"Tool4"});
    EXPECT_EQ(log.hapticTaps, 1);
    EXPECT_EQ(log.bubbleResults, std::vector<std::string>{"Tool4"});
    // The save holds the merged board.
    EXPECT_EQ(SavedSlots(), 126U);
    EXPECT_EQ(SavedName(1), "Tool4");
    EXPECT_EQ(SavedName(0), "");
}

TEST_F(MergeRulesTest, ATimeSkipShortensAWaitingGeneratorWhichStaysOnItsCell) {
    Place(0, "Skip1");
    auto& generator = PlaceRechargingGenerator(1, 45);
    // Held to show that the generator keeps its own record, unlike a plain merge, which makes a
    // new one.
    const auto record = generator.ItemData()->itemDataVariables;

    ASSERT_EQ(Merged(0, 1), "ToolBox1");

    EXPECT_TRUE(Cell(0).IsEmpty());
    EXPECT_EQ(Cell(1).ItemData()->itemDataVariables, record);
    // 45 minutes of waiting less the 30 skipped leaves 15 minutes, or 900 seconds. The generator
    // is still waiting, so it has no items yet.
    EXPECT_EQ(DataAt(1).WaitingSeconds(), 15 * 60);
    EXPECT_EQ(record->itemsRemaining, 0);
    EXPECT_EQ(effects->ShownTexts(), std::vector<std::string>{"-30m 0s"});
    RunFrames(55);  // 0.88 s
    EXPECT_EQ(effects->ShownTexts(), std::vector<std::string>{"-30m 0s"});
    // 65 frames make 1.04 s in total, so the floating text must vanish between 0.88 s and 1.04 s.
    RunFrames(10);
    EXPECT_TRUE(effects->ShownTexts().empty());
}

TEST_F(MergeRulesTest, AWaitingGeneratorDroppedOnATimeSkipTakesItsCellAndRefills) {
    auto& generator = PlaceRechargingGenerator(0, 10);
    const auto record = generator.ItemData()->itemDataVariables;
    Place(1, "Skip1");

    ASSERT_EQ(Merged(0, 1), "ToolBox1");

    EXPECT_TRUE(Cell(0).IsEmpty());
    EXPECT_EQ(Cell(1).ItemData()->itemDataVariables, record);
    // Skipping 30 minutes of a 10 minute wait stops at zero instead of going negative, and the
    // generator refills to its full count of 5. No text is shown in this case.
    EXPECT_EQ(DataAt(1).WaitingSeconds(), 0);
    EXPECT_EQ(record->itemsRemaining, 5);
    EXPECT_TRUE(effects->ShownTexts().empty());
}

TEST_F(MergeRulesTest, ATimeSkipOnAnOpeningChestBringsItsOpeningForward) {
    Place(0, "Skip1");
    auto& chest = Place(1, "Chest1");
    // The chest takes 60 minutes to open and has been opening for 10, so 50 remain; the skip of 30
    // leaves 20 minutes, or 1200 seconds.
    chest.ItemData()->itemDataVariables->opened = Now() - Platform::TimeSpan::FromMinutes(10);

    ASSERT_EQ(Merged(0, 1), "Chest1");

    EXPECT_EQ(DataAt(1).WaitingSeconds(), 20 * 60);
    // A chest's wait is counted from its opened time, so the skip must leave the refill time at
    // its default.
    EXPECT_EQ(RecordAt(1).refillTime, Platform::DateTime());
}

TEST_F(MergeRulesTest, ATimeSkipNeedsATimerThatRuns) {
    Place(0, "Skip1");
    Place(1, "ToolBox1");  // full and idle

    EXPECT_EQ(Merged(0, 1), "no merge");
}

TEST_F(MergeRulesTest, AWildcardLiftsAPlainItemOfAnotherChainOneLevel) {
    Place(0, "Wild1");
    // Level 5 is the highest target the wildcard accepts (TargetMaxLevel), so this tests the upper
    // edge of its reach.
    Place(1, "Tool5");

    ASSERT_EQ(Merged(0, 1), "Tool6");

    EXPECT_TRUE(Cell(0).IsEmpty());
}

TEST_F(MergeRulesTest, AWildcardRefusesWhatIsNotAPlainItemWithinItsReach) {
    Define("Seed1", "Seed", 1);
    // Seed1 itself is a plain item. It is refused because level 2 of its chain is a generator, so
    // the rule has to look at the whole chain and not just at the target.
    Define("SeedBag1", "Seed", 2, [](ItemData& d) { d.SetIsSpawner(true); });
    Ready();
    const std::vector<std::pair<const char*, std::function<void()>>> targets = {
        {"level 6", [this] { Place(1, "Tool6"); }},
        {"chest", [this] { Place(1, "Chest1"); }},
        {"generator", [this] { Place(1, "ToolBox1"); }},
        {"chain with a generator", [this] { Place(1, "Seed1"); }},
        {"webbed", [this] { Place(1, "Tool2").ItemData()->itemDataVariables->webbed = true; }},
        {"collectable", [this] { Place(1, "Coin1"); }},
    };
    for (const auto& [name, arrange] : targets) {
        SCOPED_TRACE(name);
        Manager().ClearBoard();
        Place(0, "Wild1");
        arrange();
        EXPECT_EQ(Merged(0, 1), "no merge");
        // A refused wildcard is not used up.
        EXPECT_EQ(IdAt(0), "Wild1");
    }
}

// The opposite direction of the wildcard drop: the result still appears on the target cell, here
// the wildcard's own.
TEST_F(MergeRulesTest, AnItemDroppedOnAWildcardIsLiftedOnTheWildcardsCell) {
    Place(0, "Cleaning2");
    Place(1, "Wild1");

    ASSERT_EQ(Merged(0, 1), "Cleaning3");

    EXPECT_TRUE(Cell(0).IsEmpty());
}

TEST_F(MergeRulesTest, ADuplicatorLeavesTwoFreshCopiesTheSecondOnTheNearestEmptyCell) {
    Place(20, "Copy1");  // column 2, row 2
    auto& target = Place(1, "Tool2");
    // Cells 0 and 2 are the target's neighbours in its column. Filling them leaves cell 10 as the
    // nearest place for the copy.
    Place(0, "Tool1");
    Place(2, "Tool1");
    const auto oldRecord = target.ItemData()->itemDataVariables;

    ASSERT_EQ(Merged(20, 1), "Tool2");

    // Of the target's neighbours only cell 10 (column 1, row 1) is empty; the emptied cell 20 is farther.
    EXPECT_EQ(IdAt(10), "Tool2");
    EXPECT_TRUE(Cell(20).IsEmpty());
    EXPECT_NE(Cell(1).ItemData()->itemDataVariables, oldRecord);
    // The two copies must not share a record, or a change to one item's state would show on the
    // other.
    EXPECT_NE(Cell(10).ItemData()->itemDataVariables, Cell(1).ItemData()->itemDataVariables);
}

TEST_F(MergeRulesTest, ADuplicatorOnAFullBoardLeavesTheCopyOnTheCellItCameFrom) {
    Place(0, "Copy1");
    Place(1, "Tool2");
    // With board 0 full, the one cell that the merge frees is the duplicator's own, so the second
    // copy has to go there.
    Fill(0);

    ASSERT_EQ(Merged(0, 1), "Tool2");

    EXPECT_EQ(IdAt(0), "Tool2");
}

TEST_F(MergeRulesTest, ACompleteBoostMarksAnIdleGeneratorAndKeepsItsState) {
    Place(0, "Boost1");
    auto& generator = Place(1, "ToolBox1");
    const auto record = generator.ItemData()->itemDataVariables;
    // A time other than now, so that a merge which reset the single-refill timer would be noticed.
    const auto singleRefill = Now() - Platform::TimeSpan::FromSeconds(7);
    record->refillSingleTime = singleRefill;

    ASSERT_EQ(Merged(0, 1), "ToolBox1");

    EXPECT_TRUE(Cell(0).IsEmpty());
    // The boost acts on the generator in place: same record, same item count and same running
    // timer, with just the boosted flag added.
    EXPECT_EQ(Cell(1).ItemData()->itemDataVariables, record);
    EXPECT_TRUE(record->spawnerBoosted);
    EXPECT_EQ(record->itemsRemaining, 5);
    EXPECT_EQ(record->refillSingleTime, singleRefill);
}

TEST_F(MergeRulesTest, ABoostDoesNotMergeWithARechargingOrBoostedGenerator) {
    Place(0, "Boost1");
    PlaceRechargingGenerator(1, 10);
    EXPECT_EQ(Merged(0, 1), "no merge");

    // The second refusal needs a fresh board; here the generator is full and idle, and the boosted
    // flag alone stops the merge.
    Manager().ClearBoard();
    Place(0, "Boost1");
    Place(1, "ToolBox1").ItemData()->itemDataVariables->spawnerBoosted = true;
    EXPECT_EQ(Merged(0, 1), "no merge");
}

TEST_F(MergeRulesTest, TheBoostedFlagSurvivesAPlainMerge) {
    // The flag sits on the dragged item, while the result appears on the target cell, so the merge
    // has to carry it over.
    Place(0, "Tool1").ItemData()->itemDataVariables->spawnerBoosted = true;
    Place(1, "Tool1");

    ASSERT_EQ(Merged(0, 1), "Tool2");

    EXPECT_TRUE(RecordAt(1).spawnerBoosted);
}

struct ExperienceCase {
    int32_t playerLevel;
    // Placed on both cells; the merge result is one level higher.
    const char* from;
    bool expected;
};

TEST_F(MergeRulesTest, ExperienceFollowsMergesIntoLevelFourAndUpFromPlayerLevelThree) {
    // Both conditions must hold, a result of level 4 or more and a player of level 3 or more. The
    // first case fails on the player's level, the last on the result's level, and the middle one
    // meets both exactly.
    const std::vector<ExperienceCase> cases = {
        {2, "Tool4", false},  // into 5 at level 2
        {3, "Tool3", true},   // into 4
        {3, "Tool2", false},  // into 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " at player level " + std::to_string(c.playerLevel));
        Manager().ClearBoard();
        playerLevel->level = c.playerLevel;
        Place(0, c.from);
        Place(1, c.from);
        ASSERT_NE(Merged(0, 1), "no merge");
        int experience = 0;
        int besideTheMerge = 0;
        for (int32_t i = 0; i < 126; ++i) {
            if (IdAt(i) == "experience1") {
                ++experience;
                // One of the empty cells one pitch from the target (0, 2 and 10 are equally near).
                besideTheMerge += Platform::Engine::Vector3::Distance(Cell(i).WorldPosition(),
                                                                      Cell(1).WorldPosition()) < 1.01F;
            }
        }
        EXPECT_EQ(experience, c.expected ? 1 : 0);
        // Holds in both outcomes: 0 and 0 without experience, or 1 and 1 when the single item lies
        // next to the target.
        EXPECT_EQ(besideTheMerge, experience);
    }
}

TEST_F(MergeRulesTest, ACollectableMergeIntoLevelFourLeavesNoExperience) {
    Define("Coin3", "Coin", 3, [](ItemData& d) { d.Collectable = true; });
    Define("Coin4", "Coin", 4, [](ItemData& d) { d.Collectable = true; });
    Ready();
    // Player level 5 and a result of level 4 would both qualify for experience, so what rules it
    // out here is that the item is collectable.
    playerLevel->level = 5;
    Place(0, "Coin3");
    Place(1, "Coin3");

    ASSERT_EQ(Merged(0, 1), "Coin4");

    EXPECT_TRUE(Cell(0).IsEmpty());
}

TEST_F(MergeRulesTest, WithoutTheExperienceItemTheMergeStillCompletesAndIsSaved) {
    auto& catalogue = services.itemDatas;
    // The merge below yields level 4 at player level 3, which calls for an experience item that
    // the catalogue no longer has.
    std::erase_if(catalogue, [](const auto& data) { return data->GetId() == "experience1"; });
    Ready();
    playerLevel->level = 3;
    Place(0, "Tool3");
    Place(1, "Tool3");
    // Drops anything logged during set-up, so that the counts below belong to this merge.
    Logs().Clear();

    ASSERT_EQ(Merged(0, 1), "Tool4");

    EXPECT_TRUE(Cell(0).IsEmpty());
    // One logged error, naming the missing item, and nothing else went wrong.
    EXPECT_EQ(Logs().Count(LogType::Exception, "experience1"), 1);
    EXPECT_EQ(Logs().Count(LogType::Exception), 1);
    EXPECT_EQ(SavedName(1), "Tool4");
    // The steps that report the merge still run although the experience item could not be made.
    EXPECT_GE(log.IndexOf("check"), 0);
    EXPECT_GE(log.IndexOf("event"), 0);
    EXPECT_EQ(log.bubbleResults.size(), 1U);
}

// Any feature asks these of a bare record, with no board in the scene.
TEST(MergeRulesAttributeLookupTest, AnAttributeCountsOnlyWhenSetAndEnabled) {
    using Gameplay::Data::ItemData;
    using Gameplay::Data::TimeSkipAttribute;
    ItemData enabled;
    enabled.TimeSkipAttribute = std::make_shared<TimeSkipAttribute>();
    enabled.TimeSkipAttribute->SetIsEnabled(true);
    ItemData disabled;
    // Left as constructed: an attribute that is present but not enabled must count as absent.
    disabled.TimeSkipAttribute = std::make_shared<TimeSkipAttribute>();
    const ItemData bare;

    EXPECT_EQ(MergeRules::GetAttribute<TimeSkipAttribute>(&enabled), enabled.TimeSkipAttribute);
    EXPECT_EQ(MergeRules::GetAttribute<TimeSkipAttribute>(&disabled), nullptr);
    EXPECT_FALSE(MergeRules::ContainsAttribute<TimeSkipAttribute>(&bare));
    EXPECT_FALSE(MergeRules::ContainsAttribute<TimeSkipAttribute>(nullptr));
    // The one enabled record comes last, so the search has to go on past a record without the
    // attribute and one with it disabled.
    EXPECT_TRUE(MergeRules::AnyContainsAttribute(typeid(TimeSkipAttribute), {&bare, &disabled, &enabled}));
    EXPECT_FALSE(MergeRules::ItemContainsAnyOfAttributes(&disabled, {typeid(TimeSkipAttribute)}));
    // A kind without a lookup is a programming error, not an absent attribute.
    EXPECT_THROW((void)MergeRules::GetAttribute(&bare, typeid(int)), std::invalid_argument);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Testing
