/*
 * Tests how the friends controller merges ids from the invite service and the social network,
 * looks them up on the game server and keeps the answer for a time. One fixture runs the
 * controller over fakes with a clock that moves by hand, so the tests decide when a kept list
 * expires. A second one puts the controller over the harness's invite wrapper, which has not been
 * set up, to show that one failing source does not lose the other's friends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FriendsFakes.h"
#include "GetSocialHarness.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/LogType.h"
#include "Quillmoor/Social/FriendsController.h"
#include "Quillmoor/Social/SocialModel.h"
#include "Support/EngineFixture.h"
#include "Support/FakeTimeController.h"
#include "Support/FrameHost.h"

namespace Tarnwick::Quillmoor::Social {
namespace {

using Testing::FakeFacebook;
using Testing::FriendsGetSocial;
using Testing::ProfilesServer;

class FriendsControllerTest : public ::testing::Test {
protected:
    // Runs frames until the controller's task ends, so a test can treat the lookup as a plain
    // call.
    [[nodiscard]] std::vector<FriendInfo> Friends() {
        return host.PumpUntilComplete(controller->GetFriends({}));
    }
    // Reduces friends to town names in list order; a friend without a profile or town would show
    // as "?" instead of vanishing from the comparison.
    [[nodiscard]] static std::vector<std::string> Towns(const std::vector<FriendInfo>& friends) {
        std::vector<std::string> towns;
        for (const auto& friendInfo : friends) {
            towns.push_back(friendInfo.Profile.GetOrElse({}).TownName().GetOrElse("?"));
        }
        return towns;
    }

    Platform::Testing::FrameHost host;
    std::shared_ptr<FriendsGetSocial> getSocial = std::make_shared<FriendsGetSocial>();
    std::shared_ptr<FakeFacebook> facebook = std::make_shared<FakeFacebook>();
    std::shared_ptr<ProfilesServer> server = std::make_shared<ProfilesServer>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> time =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<SocialModel> model = std::make_shared<SocialModel>();
    std::shared_ptr<FriendsController> controller =
        std::make_shared<FriendsController>(getSocial, facebook, server, time, model);
};

TEST_F(FriendsControllerTest, AListIsKeptForAMinuteAndALookupThatFailsKeepsIt) {
    getSocial->AddFriend("service-2", "player-2");
    server->Add("player-2", "Harbourside", 12);
    EXPECT_EQ(Towns(Friends()), std::vector<std::string>{"Harbourside"});
    // Adds a second account for the same player rather than changing the first, so a fresh lookup
    // would now return both.
    server->Add("player-2", "Renamed", 13);
    time->Advance(Platform::TimeSpan::FromSeconds(59));
    EXPECT_EQ(Towns(Friends()), std::vector<std::string>{"Harbourside"});
    EXPECT_EQ(server->lookups, 1);
    // 59 + 1 = 60 seconds since the first lookup, which is enough for the kept list to expire.
    time->Advance(Platform::TimeSpan::FromSeconds(1));
    server->fail = true;
    EXPECT_EQ(Towns(Friends()), std::vector<std::string>{"Harbourside"});
    EXPECT_EQ(server->lookups, 2);
    // The failure left the time as it was: the next call looks up again.
    server->fail = false;
    // Drops the older "Harbourside" account; otherwise the server would answer two profiles for
    // player-2.
    server->accounts.erase(server->accounts.begin());
    EXPECT_EQ(Towns(Friends()), std::vector<std::string>{"Renamed"});
    EXPECT_EQ(server->lookups, 3);
}

TEST_F(FriendsControllerTest, OnlyPlayersWithATownAreFriendsAndIdsComeFromBothServices) {
    getSocial->AddFriend("service-2", "player-2");
    // Has no game-server identity, so its id must be missing from the ids asked below.
    getSocial->AddFriend("service-x", "");
    getSocial->AddFriend("service-4", "player-4");
    getSocial->AddFriend("service-5", "player-5");
    facebook->loggedIn = true;
    facebook->friendIds = {"fb-3"};
    server->Add("player-2", "Harbourside", 12);
    server->Add("player-3", "Millbrook", 3, "fb-3");
    server->Add("player-4", "", 7);
    // An account without a profile, beside player-4, whose profile has an empty town: both are
    // looked up and both are left out of the result.
    server->accounts.push_back({"player-5", "", {}});
    const auto friends = Friends();
    EXPECT_EQ(server->askedPlayers, (std::vector<std::string>{"player-2", "player-4", "player-5"}));
    EXPECT_EQ(server->askedFacebook, std::vector<std::string>{"fb-3"});
    // The order is that of the server's accounts, not of the ids asked.
    ASSERT_EQ(Towns(friends), (std::vector<std::string>{"Harbourside", "Millbrook"}));
    EXPECT_EQ(friends[1].FacebookId.GetOrElse({}), "fb-3");
    EXPECT_EQ(friends[1].PlayerId.GetOrElse({}), "player-3");
    EXPECT_FALSE(friends[0].FacebookId.HasValue());
}

class NotReadyServiceTest : public Platform::Testing::EngineFixture {};

TEST_F(NotReadyServiceTest, WithTheInviteServiceDownOnlySocialNetworkFriendsAreFound) {
    Testing::GetSocialHarness h{DataDir()};
    h.Build();
    auto facebook = std::make_shared<FakeFacebook>();
    facebook->loggedIn = true;
    facebook->friendIds = {"fb-3"};
    auto server = std::make_shared<ProfilesServer>();
    server->Add("player-3", "Millbrook", 3, "fb-3");
    // SetupAsync was never run on this wrapper, so its invite service is not initialised.
    FriendsController controller(h.Controller(), facebook, server, h.time, std::make_shared<SocialModel>());
    auto found = controller.GetFriends({});
    RunFrames(3);
    // The friends arrive while the failure screen is still open; it is closed further down, and
    // the extra frames let whatever waited on it finish.
    ASSERT_TRUE(found.IsCompletedSuccessfully());
    EXPECT_EQ(found.Result().size(), 1u);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception,
                           "Tried to get friends when GetSocial is not initialized."),
              1);
    EXPECT_EQ(h.screens->shown.size(), 1u);
    h.screens->CloseAll();
    RunFrames(2);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Social
