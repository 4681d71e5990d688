/*
 * Checks the text the friends debug cheat produces, from an empty list to two friends that each
 * lack something. The result is parsed back into JSON, so the checks hold whatever the key order,
 * and the layout is checked separately through one indented brace.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "Quillmoor/PlayerProfile/PublicProfile.h"
#include "Quillmoor/Social/Cheats/ShowFriendsDebugCheat.h"
#include "Quillmoor/Social/FriendInfo.h"

namespace Tarnwick::Quillmoor::Social {
namespace {

TEST(ShowFriendsDebugCheatTest, NoFriendsIsAnEmptyList) {
    EXPECT_EQ(ShowFriendsDebugCheat::ToIndentedJson({}), "[]");
}

TEST(ShowFriendsDebugCheatTest, EachFriendIsItsIdsAndProfileIndented) {
    PlayerProfile::PublicProfile profile;
    profile.SetLevel(7);
    profile.SetTownName(std::string("Brookhollow"));
    FriendInfo known;
    known.PlayerId = std::string("p-1");
    known.Profile = profile;
    FriendInfo social;
    social.FacebookId = std::string("fb-9");

    // The two friends complement each other: the first has no FacebookId and the second no
    // Profile, and both gaps must appear as null.
    const std::string text = ShowFriendsDebugCheat::ToIndentedJson({known, social});
    EXPECT_NE(text.find("\n  {"), std::string::npos) << text;  // indented
    const auto list = nlohmann::json::parse(text);
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0]["PlayerId"], "p-1");
    EXPECT_TRUE(list[0]["FacebookId"].is_null());
    EXPECT_EQ(list[0]["Profile"]["level"], 7);
    EXPECT_EQ(list[0]["Profile"]["townName"], "Brookhollow");
    EXPECT_EQ(list[1]["FacebookId"], "fb-9");
    EXPECT_TRUE(list[1]["Profile"].is_null());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Social
