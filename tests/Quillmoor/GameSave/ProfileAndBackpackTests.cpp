/*
 * Applies save commands to documents and compares the whole text written afterwards, so a test
 * catches unwanted side effects as well as missing changes. Apply runs a command on a document,
 * ReadSave builds one from JSON, and SaveConverter::ToJson shows the result. The documents that
 * are read already carry an empty inAppReviewSave, which the expected texts repeat.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/Backpack/Save/Commands/InitializeBackpackCommand.h"
#include "Quillmoor/Backpack/Save/Commands/SetBackpackSizeCommand.h"
#include "Quillmoor/PlayerLevel/SetPlayerExperienceCommand.h"
#include "Quillmoor/PlayerLevel/SetPlayerLevelCommand.h"
#include "Quillmoor/PlayerProfile/Commands/SetPublicPlayerProfileLevelCommand.h"
#include "Quillmoor/PlayerProfile/PlayerProfileSave.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor {
namespace {

using GameSave::IReadOnlyPlayerSave;
using GameSave::PlayerSave;
using GameSave::SaveConverter;
using GameSave::Tests::Apply;
using GameSave::Tests::ReadSave;
using Platform::DateTime;

// The level lives in two places and the command keeps them equal: 4 becomes 5 in generalSave, and
// the missing publicProfile is created to hold 5 too. Experience is not copied.
TEST(SetPlayerLevelCommandTest, SetsTheLevelAndCopiesItIntoThePublicProfile) {
    const auto save = ReadSave(
        R"({"generalSave":{"Level":4},"playerProfileSave":{"TownName":"Oak"},"inAppReviewSave":{}})");
    Apply(PlayerLevel::SetPlayerLevelCommand(5), *save);
    Apply(PlayerLevel::SetPlayerExperienceCommand(12), *save);
    EXPECT_EQ(SaveConverter::ToJson(*save),
              R"({"generalSave":{"Level":5,"Experience":12},)"
              R"("playerProfileSave":{"TownName":"Oak","publicProfile":{"level":5}},"inAppReviewSave":{}})");
}

// The getter creates the record on first use, so even a read through the const view changes the
// written text.
TEST(PlayerProfileSaveTest, ReadingThePublicProfileLeavesAnEmptyRecordBehind) {
    const auto save = ReadSave(R"({"playerProfileSave":{"TownNameChangeCount":2},"inAppReviewSave":{}})");
    const auto& view = static_cast<const IReadOnlyPlayerSave&>(*save).PlayerProfileSave().GetOrElse(nullptr);
    EXPECT_EQ(view->PublicProfile().Level(), 0);
    EXPECT_FALSE(view->PublicProfile().TownName().HasValue());
    EXPECT_EQ(SaveConverter::ToJson(*save),
              R"({"playerProfileSave":{"TownNameChangeCount":2,"publicProfile":{}},"inAppReviewSave":{}})");
}

TEST(PublicProfileTest, BlankNamesReadAsNoneButAreKept) {
    PlayerSave save;
    Apply(PlayerProfile::SetPublicPlayerProfileLevelCommand(3), save);
    auto& profile = save.PlayerProfileSave().GetOrElse(nullptr)->PublicProfile();
    // Three spaces count as no name when read, but the stored text is written unchanged.
    profile.SetTownName(std::string("   "));
    profile.SetAvatarName(std::string("Avatar2"));
    EXPECT_FALSE(profile.TownName().HasValue());
    EXPECT_EQ(profile.AvatarName().GetOrElse(""), "Avatar2");
    EXPECT_EQ(
        SaveConverter::ToJson(save),
        R"({"playerProfileSave":{"publicProfile":{"level":3,"townName":"   ","avatarName":"Avatar2"}}})");
}

TEST(PublicProfileTest, ExpiryReadsFromTicksAsUtcAndUnknownMembersSurvive) {
    // The text must come out identical, so its members are already in writing order, with the
    // unknown badge last.
    const std::string json =
        R"({"playerProfileSave":{"publicProfile":{"level":2,"vipExpiryTime":637580952000000000,"badge":7}},"inAppReviewSave":{}})";
    const auto save = ReadSave(json);
    const auto& profile = save->PlayerProfileSave().GetOrElse(nullptr)->PublicProfile();
    const DateTime expiry = profile.VIPExpiryTime().GetOrElse(DateTime());
    EXPECT_EQ(expiry.Ticks(), 637'580'952'000'000'000);
    EXPECT_EQ(expiry.Kind(), Platform::DateTimeKind::Utc);
    EXPECT_EQ(SaveConverter::ToJson(*save), json);
}

TEST(BackpackCommandsTest, InitialisingReplacesTheItemsWithEmptySlotsAndKeepsTheSize) {
    const auto save = ReadSave(
        R"({"backpackSave":{"BackpackSize":4,"BackpackItems":[{"itemDataName":"Egg"}]},"inAppReviewSave":{}})");
    // The argument is a slot count: Egg is dropped and three slots with empty names take its
    // place, while BackpackSize stays 4.
    Apply(Backpack::InitializeBackpackCommand(3), *save);
    EXPECT_EQ(SaveConverter::ToJson(*save),
              R"({"backpackSave":{"BackpackSize":4,"BackpackItems":[)"
              R"({"itemDataName":""},{"itemDataName":""},{"itemDataName":""}]},"inAppReviewSave":{}})");
    // Changing the size does not touch the list, so size 6 and three slots coexist.
    Apply(Backpack::SetBackpackSizeCommand(6), *save);
    EXPECT_EQ(save->BackpackSave().GetOrElse(nullptr)->BackpackSize(), 6);
    EXPECT_EQ(save->BackpackSave().GetOrElse(nullptr)->BackpackItems().size(), 3u);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor
