/*
 * Runs discovery, tutorial and creator-material commands against save documents held in memory. A
 * test starts from an empty PlayerSave or parses one with ReadSave, hands its commands to Apply in
 * order, and then checks the outcome through the read-only view, the save's own getters or the
 * written JSON. JSON is compared as exact text, so the order of members and the leaving out of
 * default values are pinned along with the logic. The tests share no state, and within a test
 * later commands build on what earlier ones left.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "FeatureSaveTestSupport.h"
#include "Quillmoor/GameSave/Commands/CreatorMaterial/CompleteCreatorCollectTutorialCommand.h"
#include "Quillmoor/GameSave/Commands/CreatorMaterial/CompleteCreatorUpgradeTutorialCommand.h"
#include "Quillmoor/GameSave/Commands/Discovery/DiscoverItemCommand.h"
#include "Quillmoor/GameSave/Commands/Discovery/MarkStarLevelIntroTutorialSeenCommand.h"
#include "Quillmoor/GameSave/Commands/Discovery/RemoveNewDiscoveryFlagCommand.h"
#include "Quillmoor/GameSave/Commands/Tutorial/LowLevelCollectionTutorialPromptedCommand.h"
#include "Quillmoor/GameSave/Commands/Tutorial/SetTutorialCompletedCommand.h"
#include "Quillmoor/GameSave/Commands/Tutorial/SetTutorialProgressCommand.h"
#include "Quillmoor/GameSave/CreatorMaterialSave.h"
#include "Quillmoor/GameSave/ItemDiscoverySave.h"
#include "Quillmoor/GameSave/TutorialSave.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {
namespace {

using Discovery::DiscoverItemCommand;
using Discovery::RemoveNewDiscoveryFlagCommand;
using Tests::Apply;
using Tests::ReadSave;
using Tests::SubSaveJson;

// Levels count from one while the list counts from zero: level 3 lands at index 2, and indices 0
// and 1 are filled with default entries. These are written as {} because members that are false
// are left out.
TEST(DiscoveryCommandsTest, DiscoveringALevelOfANewTypeFillsTheLevelsBelowWithUnseenEntries) {
    PlayerSave save;
    Apply(DiscoverItemCommand("Rock", 3), save);
    EXPECT_EQ(SubSaveJson(save, "discoverySave"),
              R"({"DiscoveryStateList":[{"ItemType":"Rock","DiscoveryStateEntryList":[{},{},)"
              R"({"IsDiscovered":true,"IsNew":true}]}]})");
}

TEST(DiscoveryCommandsTest, DiscoveringALowerLevelLaterUsesItsEntryWithoutGrowingTheList) {
    PlayerSave save;
    Apply(DiscoverItemCommand("Rock", 3), save);
    Apply(DiscoverItemCommand("Rock", 2), save);
    // The sub-save exists because the commands above created it; without it GetOrElse would return
    // the null pointer and this dereference would be invalid.
    const auto& view = *Tests::View(save).DiscoverySave().GetOrElse(nullptr);
    const auto entries = view.DiscoveryStateList()[0].DiscoveryStateEntryList();
    // Stops the test here if the size is wrong, since the lines below index into the list.
    ASSERT_EQ(entries.Count(), 3u);
    EXPECT_FALSE(entries[0].IsDiscovered());
    // Level 2 is index 1, one of the filler entries the first command made, so the second command
    // only has to set its flags.
    EXPECT_TRUE(entries[1].IsDiscovered());
    EXPECT_TRUE(entries[1].IsNew());
}

// A level below 1 has no position in the list. The first command still creates the record for the
// type, and the second, with -1, finds that record and adds neither an entry nor another record.
TEST(DiscoveryCommandsTest, LevelZeroOnlyAddsTheTypesRecord) {
    PlayerSave save;
    Apply(DiscoverItemCommand("Rock", 0), save);
    Apply(DiscoverItemCommand("Rock", -1), save);
    EXPECT_EQ(SubSaveJson(save, "discoverySave"),
              R"({"DiscoveryStateList":[{"ItemType":"Rock","DiscoveryStateEntryList":[]}]})");
}

// The match is case-sensitive: "Rock" and "rock" give two records, where a comparison that ignored
// case would give one.
TEST(DiscoveryCommandsTest, TypesAreComparedExactly) {
    PlayerSave save;
    Apply(DiscoverItemCommand("Rock", 1), save);
    Apply(DiscoverItemCommand("rock", 1), save);
    EXPECT_EQ(Tests::View(save).DiscoverySave().GetOrElse(nullptr)->DiscoveryStateList().Count(), 2u);
}

TEST(DiscoveryCommandsTest, ClearingTheNewMarkKeepsTheDiscoveryAndAddsNothing) {
    PlayerSave save;
    Apply(DiscoverItemCommand("Rock", 2), save);
    Apply(RemoveNewDiscoveryFlagCommand("Rock", 2), save);
    // Takes the whole document rather than one sub-save, so the loop below also notices a change
    // made anywhere else.
    const auto after = SaveConverter::ToJson(save);
    EXPECT_EQ(
        SubSaveJson(save, "discoverySave"),
        R"({"DiscoveryStateList":[{"ItemType":"Rock","DiscoveryStateEntryList":[{},{"IsDiscovered":true}]}]})");
    // Three ways to miss: level 3 lies past the two stored entries, level 0 lies before the first,
    // and "Tree" has no record. Unlike discovering, clearing the mark must not create what it does
    // not find.
    for (const auto& [type, level] : {std::pair<std::string, int>{"Rock", 3}, {"Rock", 0}, {"Tree", 1}}) {
        Apply(RemoveNewDiscoveryFlagCommand(type, level), save);
        EXPECT_EQ(SaveConverter::ToJson(save), after) << type << " " << level;
    }
}

TEST(DiscoveryCommandsTest, DiscoveringASeenLevelAgainMarksItNewAgain) {
    PlayerSave save;
    Apply(DiscoverItemCommand("Rock", 1), save);
    // Leaves the entry discovered but no longer new, so the final check can only pass if the
    // second discovery sets the mark again.
    Apply(RemoveNewDiscoveryFlagCommand("Rock", 1), save);
    Apply(DiscoverItemCommand("Rock", 1), save);
    const auto& view = *Tests::View(save).DiscoverySave().GetOrElse(nullptr);
    EXPECT_TRUE(view.DiscoveryStateList()[0].DiscoveryStateEntryList()[0].IsNew());
}

TEST(DiscoveryCommandsTest, TheStarLevelIntroductionIsRemembered) {
    PlayerSave save;
    Apply(Discovery::MarkStarLevelIntroTutorialSeenCommand(), save);
    // The list of types is written even when empty, while the flag appears because it is true.
    EXPECT_EQ(SubSaveJson(save, "discoverySave"),
              R"({"DiscoveryStateList":[],"HasSeenStarLevelIntroTutorial":true})");
}

// The unknown members a, b and c sit in an entry, in a type's record and in the sub-save itself,
// so each level has to carry its own extras. The null entry keeps its place in the list, because
// the position is the level, and comes back as {}.
TEST(DiscoverySaveFormTest, UnknownMembersOfEveryLevelSurvive) {
    const auto json =
        R"({"discoverySave":{"DiscoveryStateList":[{"ItemType":"Rock","DiscoveryStateEntryList":[{"IsNew":true,"a":1},)"
        R"(null],"b":2}],"c":3}})";
    const auto save = ReadSave(json);
    EXPECT_EQ(
        Tests::WrittenWithoutAddedReview(*save),
        R"({"discoverySave":{"DiscoveryStateList":[{"ItemType":"Rock","DiscoveryStateEntryList":[{"IsNew":true,)"
        R"("a":1},{}],"b":2}],"c":3}})");
}

TEST(TutorialCommandsTest, APromptOnADocumentWithoutTutorialSubSaveCountsOne) {
    PlayerSave save;
    Apply(Tutorial::LowLevelCollectionTutorialPromptedCommand(), save);
    EXPECT_EQ(SubSaveJson(save, "tutorialSave"), R"({"LowLevelCollectionTutorialPromptCount":1})");
}

// The stored count is the largest 32-bit signed value. One more would overflow, which is undefined
// for signed integers in C++, so the command has to leave the count where it is.
TEST(TutorialCommandsTest, ThePromptCountStopsAtTheLimit) {
    const auto save = ReadSave(R"({"tutorialSave":{"LowLevelCollectionTutorialPromptCount":2147483647}})");
    Apply(Tutorial::LowLevelCollectionTutorialPromptedCommand(), *save);
    EXPECT_EQ(save->TutorialSave().GetOrElse(nullptr)->LowLevelCollectionTutorialPromptCount(),
              std::numeric_limits<int32_t>::max());
}

TEST(TutorialCommandsTest, StepAndCompletionOfTheFirstTutorialAreWritten) {
    PlayerSave save;
    Apply(Tutorial::SetTutorialProgressCommand(7), save);
    Apply(Tutorial::SetTutorialCompletedCommand(), save);
    // The step was set first but is written second: the order of members does not follow the order
    // of the commands.
    EXPECT_EQ(SubSaveJson(save, "tutorialSave"), R"({"IsCompleted":true,"TutorialStep":7})");
}

TEST(TutorialSaveTest, TheNewerTutorialsPartIsNoneUntilItExistsAndKeepsWhatItDoesNotKnow) {
    const auto without = ReadSave(R"({"tutorialSave":{"IsCompleted":true}})");
    EXPECT_FALSE(Tests::View(*without).TutorialSave().GetOrElse(nullptr)->TutorialSaveV2().HasValue());

    const auto json =
        R"({"tutorialSave":{"NewTildaRenovatesTutorialSave":{"isStarted":true,"stepIndex":4,"x":1}}})";
    const auto with = ReadSave(json);
    const auto part =
        Tests::View(*with).TutorialSave().GetOrElse(nullptr)->TutorialSaveV2().GetOrElse(nullptr);
    // Ends the test on a missing part before the pointer is used below.
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->IsStarted());
    EXPECT_EQ(part->StepIndex(), 4);
    // The unknown member x is in the input too, so equality of the whole text shows that it
    // survived.
    EXPECT_EQ(Tests::WrittenWithoutAddedReview(*with), json);
}

// Having the part with only default values differs from not having it: the first is written as {},
// the second is left out.
TEST(TutorialSaveTest, AnEmptyNewerTutorialPartIsWrittenAsAnEmptyObject) {
    TutorialSave tutorial;
    tutorial.SetNewTildaRenovatesTutorialSave(std::make_shared<TutorialSave::NewTutorialSave>());
    PlayerSave save;
    save.SetTutorialSave(std::make_shared<TutorialSave>(std::move(tutorial)));
    EXPECT_EQ(SubSaveJson(save, "tutorialSave"), R"({"NewTildaRenovatesTutorialSave":{}})");
}

TEST(CreatorMaterialCommandsTest, BothTutorialsExistFromTheStartAndOnlyTheCompletedOneSaysSo) {
    PlayerSave save;
    // Even an argument of {} leads to both tutorial records being written as empty objects.
    save.SetCreatorMaterialSave({});
    EXPECT_EQ(SubSaveJson(save, "creatorMaterialSave"),
              R"({"CreatorCurrencyCollectTutorial":{},"CreatorCurrencyUpgradeTutorial":{}})");
    Apply(CreatorMaterial::CompleteCreatorUpgradeTutorialCommand(), save);
    EXPECT_EQ(
        SubSaveJson(save, "creatorMaterialSave"),
        R"({"CreatorCurrencyCollectTutorial":{},"CreatorCurrencyUpgradeTutorial":{"IsCompleted":true}})");
    Apply(CreatorMaterial::CompleteCreatorCollectTutorialCommand(), save);
    const auto& view = *Tests::View(save).CreatorMaterialSave().GetOrElse(nullptr);
    EXPECT_TRUE(view.CreatorCurrencyCollectTutorial().IsCompleted());
}

// A null record counts as a tutorial not yet completed: the command puts a completed record under
// the same member and leaves the other tutorial's completion as it was.
TEST(CreatorMaterialSaveTest, NullTutorialRecordsStayInPlace) {
    const auto save = ReadSave(
        R"({"creatorMaterialSave":{"CreatorCurrencyCollectTutorial":null,"CreatorCurrencyUpgradeTutorial":{"IsCompleted":true}}})");
    Apply(CreatorMaterial::CompleteCreatorCollectTutorialCommand(), *save);
    EXPECT_EQ(
        SubSaveJson(*save, "creatorMaterialSave"),
        R"({"CreatorCurrencyCollectTutorial":{"IsCompleted":true},"CreatorCurrencyUpgradeTutorial":{"IsCompleted":true}})");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
