/*
 * Runs the server message source with the real message factories against a fake service, fake
 * profiles and a fixed clock. SetUp initializes the factories, which enter themselves in the
 * shared registry under their message keys, and the source then uses that registry to turn server
 * events into timeline messages. Fetch puts a reply into the fake service and pumps frames until
 * the source has answered. Events that are dropped are checked twice, by their absence from the
 * result and by the warning in the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Teams/GetTeamTimelineResult.h"
#include "Quillmoor/Teams/TeamsControllerTestSupport.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineEnergyWaveStartedMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineJoinMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMembersMilestoneMessage.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelinePromotionMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineEnergyWaveEndedMessageFactory.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineEnergyWaveStartedMessageFactory.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineFullTeamMessageFactory.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineGiftingThankYouMessageFactory.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineJoinMessageFactory.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMembersMilestoneMessageFactory.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageFactory.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelinePromotionMessageFactory.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineServerMessageSource.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineTeamCreationMessageFactory.h"
#include "Support/EngineFixture.h"
#include "Support/FakeTimeController.h"
#include "Support/FrameHost.h"
#include "TimelineTestSupport.h"

namespace Tarnwick::Quillmoor::Teams::Timeline::Testing {
namespace {

using Platform::Engine::LogType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// 2026-03-01 12:00 UTC.
constexpr int64_t Now = 1772366400;
// In seconds, like the server's times.
constexpr int64_t Day = 24 * 60 * 60;

class TimelineSourceTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        // The base goes up first and comes down last, so the factories live entirely inside the
        // engine fixture's span.
        EngineFixture::SetUp();
        // The same instant as Now, so an age can be written as Now minus some seconds.
        clock->SetUtcNow(Platform::DateTime(2026, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc));
        factories = {std::make_shared<TeamsTimelineTeamCreationMessageFactory>(registry, profiles),
                     std::make_shared<TeamsTimelineJoinMessageFactory>(registry, profiles),
                     std::make_shared<TeamsTimelineFullTeamMessageFactory>(registry),
                     std::make_shared<TeamsTimelinePromotionMessageFactory>(registry, profiles),
                     std::make_shared<TeamsTimelineEnergyWaveStartedMessageFactory>(registry),
                     std::make_shared<TeamsTimelineEnergyWaveEndedMessageFactory>(registry),
                     std::make_shared<TeamsTimelineGiftingThankYouMessageFactory>(registry, profiles)};
        // Each count has its own factory and its own key: 5 answers "5thJoin", while "7thJoin"
        // finds none because 7 is not in this list.
        for (const int32_t count : {5, 10, 20, 30}) {
            factories.push_back(
                std::make_shared<TeamsTimelineMembersMilestoneMessageFactory>(registry, count));
        }
        // Registration happens here and not in the constructors; before this a key would not
        // resolve to a factory.
        for (const auto& factory : factories) {
            factory->Initialize();
        }
        // The only players the profile fake knows. Any other id, such as "u9", is left out of a
        // lookup's result.
        profiles->Know("u1", "Ashford");
        profiles->Know("u2", "Brookvale");
    }
    void TearDown() override {
        for (const auto& factory : factories) {
            factory->Dispose();
        }
        EngineFixture::TearDown();
    }

    // Each call replaces the service's previous reply, so a test can fetch several times with the
    // same source.
    std::vector<TimelineMessagePtr> Fetch(std::vector<TeamsServiceTimelineMessage> serverMessages) {
        GetTeamTimelineResult result;
        result.SetMessages(std::move(serverMessages));
        service->timeline = result;
        return host.PumpUntilComplete(source.GetTimelineMessages({}));
    }
    // Back to Unix seconds, so expectations can be written with the same offsets from Now as the
    // events.
    static std::vector<int64_t> Seconds(const std::vector<TimelineMessagePtr>& messages) {
        std::vector<int64_t> seconds;
        for (const auto& message : messages) {
            seconds.push_back(message->Time().ToUnixTimeSeconds());
        }
        return seconds;
    }

    Platform::Testing::FrameHost host;
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<Teams::Testing::FakeTeamsService> service =
        std::make_shared<Teams::Testing::FakeTeamsService>();
    std::shared_ptr<FakePlayerProfiles> profiles = std::make_shared<FakePlayerProfiles>();
    std::shared_ptr<TeamsTimelineMessageFactory> registry = std::make_shared<TeamsTimelineMessageFactory>();
    std::vector<std::shared_ptr<TeamsTimelineMessageConcreteFactoryBase>> factories;
    // Must stay below the service, clock, registry and profiles: members are initialized in the
    // order of declaration, and this initializer copies those pointers.
    TeamsTimelineServerMessageSource source{service, clock, registry, profiles};
};

TEST_F(TimelineSourceTest, AtMostFortyInTheServersOrderAndTheOldOnesDoNotCount) {
    std::vector<TeamsServiceTimelineMessage> recent;
    for (int i = 0; i < 60; ++i) {
        recent.push_back(ServerMessage("FullTeam", Now - 1000 + i));
    }
    // The limit takes the first 40 in the order the server sent them. The events run from oldest
    // to newest, so it is the 20 newest that fall away, and the last one kept is number 39.
    const auto first = Seconds(Fetch(recent));
    ASSERT_EQ(first.size(), 40U);
    EXPECT_EQ(first.front(), Now - 1000);
    EXPECT_EQ(first.back(), Now - 1000 + 39);

    std::vector<TeamsServiceTimelineMessage> mixed;
    // Ten events of fifteen days ago come first. If they used up places, 40 minus 10 would leave
    // only 30 recent events; a full 40 shows that age is checked before the limit is applied.
    for (int i = 0; i < 10; ++i) {
        mixed.push_back(ServerMessage("CheerEnd", Now - 15 * Day + i));
    }
    for (int i = 0; i < 45; ++i) {
        mixed.push_back(ServerMessage("CheerEnd", Now - 100 + i));
    }
    const auto second = Seconds(Fetch(mixed));
    ASSERT_EQ(second.size(), 40U);
    EXPECT_EQ(second.front(), Now - 100);
}

TEST_F(TimelineSourceTest, FourteenDaysOldIsTooOldAndASecondYoungerIsKept) {
    // The limit itself is excluded: an age of exactly 14 days, or 1,209,600 seconds, is dropped,
    // and 1,209,599 seconds is kept.
    EXPECT_THAT(Seconds(Fetch({ServerMessage("FullTeam", Now - 14 * Day),
                               ServerMessage("FullTeam", Now - 14 * Day + 1)})),
                ElementsAre(Now - 14 * Day + 1));
}

TEST_F(TimelineSourceTest, EachKeyMakesItsKindAndAnUnknownOneIsDropped) {
    const auto messages = Fetch({
        ServerMessage("7thJoin", Now - 60),
        ServerMessage("5thJoin", Now - 50),
        ServerMessage("CheerStart", Now - 40),
        ServerMessage("CheerStart", Now - 35, std::nullopt, {{"PLAYER", std::string("Ashford")}}),
        ServerMessage("Join", Now - 30, std::string("  ")),
        ServerMessage("Join", Now - 25, std::string("u2")),
        ServerMessage("Promotion", Now - 20, std::string("u1"), {{"TEAMLEADER", std::string("Brookvale")}}),
    });
    // Two different failures: no factory is registered for "7thJoin", whereas "Join" has one that
    // cannot make a message from a blank user id.
    EXPECT_EQ(Logs().Count(LogType::Warning, "Couldn't resolve concrete factory for message key: 7thJoin"),
              1);
    EXPECT_EQ(Logs().Count(LogType::Warning, "Failed to create a timeline message for message key: Join"), 1);
    // Seven events minus the two dropped ones. The rest keep their order, so the indexes below are
    // 5thJoin, the two CheerStart events, the Join of u2 and the Promotion.
    ASSERT_EQ(messages.size(), 5U);
    const auto* milestone = dynamic_cast<const ITeamsTimelineMembersMilestoneMessage*>(messages[0].get());
    ASSERT_NE(milestone, nullptr);
    EXPECT_EQ(milestone->MilestoneCount(), 5);
    const auto* anonymous = dynamic_cast<const ITeamsTimelineEnergyWaveStartedMessage*>(messages[1].get());
    ASSERT_NE(anonymous, nullptr);
    // Without a PLAYER argument the message is still made; it only carries no name.
    EXPECT_FALSE(anonymous->PlayerName().HasValue());
    const auto* named = dynamic_cast<const ITeamsTimelineEnergyWaveStartedMessage*>(messages[2].get());
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->PlayerName().GetOrElse(""), "Ashford");
    const auto* joined = dynamic_cast<const ITeamsTimelineJoinMessage*>(messages[3].get());
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->PublicProfile()->TownName().GetOrElse(""), "Brookvale");
    const auto* promotion = dynamic_cast<const ITeamsTimelinePromotionMessage*>(messages[4].get());
    ASSERT_NE(promotion, nullptr);
    // The event's context user is the new leader, whose name comes from the profile of u1. The old
    // leader arrives as a plain name in the TEAMLEADER argument.
    EXPECT_EQ(promotion->NewLeader()->TownName().GetOrElse(""), "Ashford");
    EXPECT_EQ(promotion->OldLeaderName().GetOrElse(""), "Brookvale");
}

TEST_F(TimelineSourceTest, TheProfilesOfTheContextUsersAreAskedOnceAndAnUnknownPlayerDropsTheirMessage) {
    const auto messages = Fetch({ServerMessage("TeamCreation", Now - 30, std::string("u1")),
                                 ServerMessage("Join", Now - 20, std::string("u2")),
                                 ServerMessage("Join", Now - 10, std::string("u9")),
                                 ServerMessage("TeamGiftingThankYou", Now - 5, std::string("u1"))});
    // One lookup for the whole reply, and u1 appears in it once although two events name that
    // player.
    EXPECT_THAT(profiles->lookups, ElementsAre(ElementsAre("u1", "u2", "u9")));
    // The profile of u9 never arrives, so only that Join is dropped; the other three remain.
    EXPECT_EQ(messages.size(), 3U);
    EXPECT_EQ(Logs().Count(LogType::Warning, "Failed to create a timeline message for message key: Join"), 1);
}

TEST_F(TimelineSourceTest, AServerErrorIsAWarningAndNothing) {
    service->failures["timeline"] = "No valid session and server connection";
    service->timeline = GetTeamTimelineResult();
    // The failure does not come out of the task as an error: the caller gets an empty list, and
    // the service's text goes into the warning.
    EXPECT_THAT(host.PumpUntilComplete(source.GetTimelineMessages({})), IsEmpty());
    EXPECT_EQ(
        Logs().Count(LogType::Warning,
                     "Couldn't retrieve teams timeline from server: No valid session and server connection"),
        1);
    // With no events there are no users to ask about, so no profile lookup is made.
    EXPECT_THAT(profiles->lookups, IsEmpty());
}

TEST_F(TimelineSourceTest, ATimeNoDateCanHoldDropsThatMessageOnly) {
    // 300000000000 seconds are roughly 9,500 years, which counted from 1970 lands beyond the year
    // 11000. The good event behind it shows that the conversion failure stays with its own
    // message.
    const auto messages =
        Fetch({ServerMessage("FullTeam", 300000000000), ServerMessage("FullTeam", Now - 10)});
    EXPECT_THAT(Seconds(messages), ElementsAre(Now - 10));
    EXPECT_EQ(Logs().Count(LogType::Warning, "time no date can hold"), 1);
}

TEST_F(TimelineSourceTest, ASecondFactoryForAKeyIsRefused) {
    // Not added to `factories`, so TearDown does not know of it and the test disposes it itself.
    auto second = std::make_shared<TeamsTimelineFullTeamMessageFactory>(registry);
    second->Initialize();
    // The refusal is logged as an exception and does not leave Initialize, so the test can go on.
    EXPECT_EQ(Logs().Count(LogType::Exception, "FullTeam"), 1);
    // The first one still answers, and leaving with the second changes nothing.
    second->Dispose();
    EXPECT_EQ(Fetch({ServerMessage("FullTeam", Now - 10)}).size(), 1U);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Timeline::Testing
