/*
 * Drives the timeline controller with two scriptable message sources, a fake clock and a frame
 * host that moves only when a test runs it. Tests fill the sources and the save first and then
 * call Make, because Make initializes the controller and lets its first refresh run. What they
 * check is the merged order of the messages, when the sources are asked again, and when the unseen
 * flag rises and falls. The last tests put a TeamsNotificationController on top and follow that
 * flag into the badges.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/GameSave/TeamsSave.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsNotificationController.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineController.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineFullTeamMessage.h"
#include "Quillmoor/Teams/Timeline/TeamsTimelineMessageSourceBase.h"
#include "Support/FakeTeamsEnergyWaveController.h"
#include "Support/FakeTeamsServices.h"
#include "Support/FakeTimeController.h"
#include "Support/FrameHost.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::Teams::Timeline::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const Platform::DateTime Start(2026, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc);

// The kind of message is of no interest here, only its time: At(10) stands at 12:00:10.
TimelineMessagePtr At(int seconds) {
    return std::make_shared<TeamsTimelineFullTeamMessage>(Start + Platform::TimeSpan::FromSeconds(seconds));
}

// A source that answers `messages` (or waits while `hold` is set) and counts the questions.
class FakeSource final : public TeamsTimelineMessageSourceBase {
public:
    Platform::Async::Task<std::vector<TimelineMessagePtr>> GetTimelineMessages(
        Platform::Async::CancellationToken) override {
        // Counted before the hold check, so a question that is left waiting counts too.
        ++asked;
        if (hold) {
            // Each waiting question gets its own completion source, so a test can finish an older
            // one after a newer one has been answered.
            held.emplace_back();
            return held.back().GetTask();
        }
        return Platform::Async::Task<std::vector<TimelineMessagePtr>>::FromResult(messages);
    }
    void Notify() { NotifyNewMessagesAvailable(); }

    std::vector<TimelineMessagePtr> messages;
    bool hold = false;
    std::vector<Platform::Async::TaskCompletionSource<std::vector<TimelineMessagePtr>>> held;
    int asked = 0;
};

class TimelineControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A frame lasts one second, so RunFrames(n) reads as n seconds and 300 frames are five
        // minutes.
        host.SetFrameMs(1000);
        // The clock stands at 12:01:00: messages up to At(60) are not in the future, while At(120)
        // is still ahead.
        clock->SetUtcNow(Start + Platform::TimeSpan::FromMinutes(1));
        // Twelve is high enough for the badges; the badge test drops to 11 to lock them.
        teams->playerLevel = 12;
        teams->currentTeam = std::make_shared<Team>("G1", "#G1", "Foxes", true, 0, "", TeamsTagList(), 2, 30,
                                                    TeamsMembershipStatus::Member);
    }
    void TearDown() override {
        if (feed) {
            feed->Dispose();
        }
        // These frames run after Dispose but while the fakes still exist, so work that was already
        // queued can come to its end.
        host.RunFrames(2);
    }
    // The sources must hold their messages before this call. Initialize starts the first refresh
    // and the two frames carry it through, so the feed can be read as soon as Make returns.
    std::shared_ptr<TeamsTimelineController> Make() {
        feed = std::make_shared<TeamsTimelineController>(
            save, std::vector<std::shared_ptr<ITeamsTimelineMessageSource>>{server, gifting}, teams, clock);
        feed->Initialize();
        host.RunFrames(2);
        return feed;
    }
    // Replaces the whole TeamsSave. A test that does not call this starts with no TeamsSave at
    // all, which is the case of a player who has never looked.
    void SeenAt(int seconds) {
        auto teamsSave = std::make_shared<TeamsSave>();
        teamsSave->SetTimelineMessagesLastSeen(Start + Platform::TimeSpan::FromSeconds(seconds));
        save->save->SetTeamsSave(teamsSave);
    }
    // The inverse of At: a message made by At(5) comes back as 5, in the order in which the feed
    // publishes it.
    std::vector<int64_t> Times() const {
        std::vector<int64_t> times;
        for (const auto& message : feed->Messages().Value()) {
            times.push_back((message->Time() - Start).TotalSeconds());
        }
        return times;
    }

    // Declared first and therefore destroyed last, after the feed and the fakes below.
    Platform::Testing::FrameHost host;
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> save =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<Quillmoor::Testing::FakeTeams> teams = std::make_shared<Quillmoor::Testing::FakeTeams>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<FakeSource> server = std::make_shared<FakeSource>();
    std::shared_ptr<FakeSource> gifting = std::make_shared<FakeSource>();
    std::shared_ptr<TeamsTimelineController> feed;
};

TEST_F(TimelineControllerTest, TeamsOffAsksNothing) {
    teams->enabled = false;
    server->messages = {At(10)};
    SeenAt(0);
    Make();
    // 700 seconds would hold two of the five-minute refreshes, so a timer that ignored the switch
    // would show up in the count.
    host.RunFrames(700);
    EXPECT_EQ(server->asked, 0);
    EXPECT_FALSE(feed->HasUserUnseenMessages().Value());
}

TEST_F(TimelineControllerTest, SourcesInterleaveByTimeAndRefreshEveryFiveMinutes) {
    server->messages = {At(10), At(30)};
    // Out of order on purpose: appending or zipping the two lists would not give 5, 10, 20, 30,
    // only sorting by time does.
    gifting->messages = {At(20), At(5)};
    Make();
    EXPECT_THAT(Times(), ElementsAre(5, 10, 20, 30));
    EXPECT_EQ(server->asked, 1);
    // Two frames of a second each have run.
    host.RunFrames(296);
    EXPECT_EQ(server->asked, 1);
    // With the two frames from Make, 298 seconds have passed so far; these four end at 302, just
    // beyond the 300 of the refresh interval.
    host.RunFrames(4);
    EXPECT_EQ(server->asked, 2);
    EXPECT_EQ(gifting->asked, 2);
    // A source's news asks again at once.
    gifting->Notify();
    host.RunFrames(1);
    // The news came from gifting, yet the server's count rises as well: one source's news
    // refreshes them all.
    EXPECT_EQ(server->asked, 3);
}

TEST_F(TimelineControllerTest, OnlyAPlayerWhoLookedIsToldOfNewerMessages) {
    server->messages = {At(10), At(20)};
    Make();
    // Nothing has been saved as seen yet, so the two messages do not raise the flag.
    EXPECT_FALSE(feed->HasUserUnseenMessages().Value());

    const struct {
        int seen;
        bool unseen;
    } cases[] = {{20, false}, {19, true}};
    // The newest message is at 20. Seen at 20 is not older than that and leaves the flag down;
    // seen at 19 is one second short and raises it.
    for (const auto& c : cases) {
        SeenAt(c.seen);
        // SeenAt only changes the save; this refresh makes the controller compare the messages
        // with it again.
        host.PumpUntilComplete(feed->UpdateTimelineMessages({}));
        EXPECT_EQ(feed->HasUserUnseenMessages().Value(), c.unseen) << c.seen;
    }
}

TEST_F(TimelineControllerTest, LookingWritesTheServerCorrectedNowIntoANewTeamsSave) {
    server->messages = {At(10)};
    Make();
    ASSERT_FALSE(save->save->TeamsSave().HasValue());
    feed->NotifyTimelineMessagesSeen();
    ASSERT_TRUE(save->save->TeamsSave().HasValue());
    EXPECT_EQ(save->save->TeamsSave().GetOrElse(nullptr)->TimelineMessagesLastSeen(),
              Tarnwick::Common::Option<Platform::DateTime>(clock->CurrentUtc()));
    EXPECT_FALSE(feed->HasUserUnseenMessages().Value());
    // A later message lights the flag again.
    server->messages = {At(10), At(120)};
    host.PumpUntilComplete(feed->UpdateTimelineMessages({}));
    // At(120) is 12:02:00, later than the 12:01:00 the clock was set to when the player looked.
    EXPECT_TRUE(feed->HasUserUnseenMessages().Value());
}

TEST_F(TimelineControllerTest, OutsideATeamTheOldFeedGoesAndWithItTheFlag) {
    server->messages = {At(10), At(20)};
    SeenAt(0);
    Make();
    EXPECT_TRUE(feed->HasUserUnseenMessages().Value());
    teams->currentTeam = ITeamsController::TeamOption();
    // The server source still has both messages, so the empty result comes from the missing team
    // alone. The task's result and the published list are both checked.
    EXPECT_THAT(host.PumpUntilComplete(feed->UpdateTimelineMessages({})), IsEmpty());
    EXPECT_THAT(Times(), IsEmpty());
    EXPECT_FALSE(feed->HasUserUnseenMessages().Value());
}

TEST_F(TimelineControllerTest, AnOlderRefreshEndingLastIsDropped) {
    Make();
    server->hold = true;
    // The server holds this refresh open, so it is still running when the next one starts and
    // finishes.
    const auto older = feed->UpdateTimelineMessages({});
    server->hold = false;
    server->messages = {At(10), At(20)};
    host.PumpUntilComplete(feed->UpdateTimelineMessages({}));
    // Only the older refresh was held: the one in Make ran before `hold` was set, the newer one
    // after it was cleared.
    ASSERT_EQ(server->held.size(), 1U);
    server->held.front().TrySetResult({At(1)});
    // The older task still completes, so its caller is not left waiting; its late At(1) just does
    // not replace the newer list.
    host.PumpUntilComplete(older);
    EXPECT_THAT(Times(), ElementsAre(10, 20));
}

TEST_F(TimelineControllerTest, BadgesNeedTeamsUnlockedAndFollowTheirSources) {
    server->messages = {At(10)};
    SeenAt(0);
    auto wave = std::make_shared<Quillmoor::Testing::FakeTeamsEnergyWaveController>();
    auto giftingController = std::make_shared<Quillmoor::Testing::FakeGifting>();
    Make();
    // Lowered after Make, when the message at 10 against a last look at 0 has already raised the
    // feed's flag. The level is then all that keeps the badges dark.
    teams->playerLevel = 11;
    TeamsNotificationController badges(teams, feed, wave, giftingController);
    badges.Initialize();
    giftingController->claimable.SetValue(true);
    EXPECT_FALSE(badges.HasPendingNotifications().Value());
    EXPECT_FALSE(badges.HasPendingGeneralNotifications().Value());
    EXPECT_FALSE(badges.HasPendingGiftingNotifications().Value());
    // A level-up alone lights nothing until a source changes.
    teams->playerLevel = 12;
    EXPECT_FALSE(badges.HasPendingNotifications().Value());
    // Gifting goes dark again, so what lights up next comes from the wave and the feed.
    giftingController->claimable.SetValue(false);
    wave->collect.SetValue(true);
    EXPECT_TRUE(badges.HasPendingEnergyWaveNotifications().Value());
    EXPECT_TRUE(badges.HasPendingGeneralNotifications().Value());
    EXPECT_TRUE(badges.HasPendingNotifications().Value());

    // The wave and the feed are the sources still lit; once both are off, the overall badge goes
    // out too.
    wave->collect.SetValue(false);
    feed->NotifyTimelineMessagesSeen();
    EXPECT_FALSE(badges.HasPendingGeneralNotifications().Value());
    EXPECT_FALSE(badges.HasPendingNotifications().Value());
    // The controller is a local that uses the feed, so it is disposed before TearDown disposes the
    // feed.
    badges.Dispose();
}

TEST_F(TimelineControllerTest, WithoutGiftingAndTheWaveTheirBadgesStayOff) {
    server->messages = {At(10)};
    SeenAt(0);
    Make();
    // Null is accepted for the wave and for gifting. Their badges then stay off, while the general
    // and the overall badge still follow the feed.
    TeamsNotificationController badges(teams, feed, nullptr, nullptr);
    badges.Initialize();
    EXPECT_TRUE(badges.HasPendingGeneralNotifications().Value());
    EXPECT_FALSE(badges.HasPendingGiftingNotifications().Value());
    EXPECT_FALSE(badges.HasPendingEnergyWaveNotifications().Value());
    EXPECT_TRUE(badges.HasPendingNotifications().Value());
    badges.Dispose();
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Timeline::Testing
