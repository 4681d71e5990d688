/*
 * Checks a notification center that holds a scheduled and a displayed list, moves entries from the
 * first to the second in Update, and keeps both in a file. A fake clock replaces real waiting: a
 * test advances it and then calls Update, or runs a frame for the shared center. Record and In
 * build notifications due at an offset from that clock, and Titles reduces a list to its titles so
 * that content and order are compared together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/ScopedFakeClock.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Services/Notifications/NotificationCenter.h"
#include "Support/EngineFixture.h"

namespace Platform::Services::Notifications {
namespace {

using ::testing::ElementsAre;

class NotificationCenterTest : public Platform::Testing::EngineFixture {
protected:
    [[nodiscard]] std::filesystem::path File() const { return DataDir() / NotificationCenter::FileName; }

    [[nodiscard]] static NotificationRecord Record(const std::string& title, DateTime fireTime) {
        NotificationRecord record;
        record.Title = title;
        record.Text = title + " body";
        record.FireTime = fireTime;
        return record;
    }
    // Reads the fake clock at the moment of the call, so the same offset names a later instant
    // once the clock has been advanced.
    [[nodiscard]] DateTime In(double seconds) const { return DateTime::Now().AddSeconds(seconds); }

    [[nodiscard]] static std::vector<std::string> Titles(const std::vector<NotificationEntry>& entries) {
        std::vector<std::string> titles;
        for (const auto& entry : entries) {
            titles.push_back(entry.Notification.Title);
        }
        return titles;
    }

    // A fixture member, so the fake clock is already in place when a test body builds its center
    // or asks for the time.
    ScopedFakeClock clock_{TimeSpan::FromHours(2)};
};

TEST_F(NotificationCenterTest, GivesNewIdsAndReplacesTheOneSentWithAnExplicitId) {
    NotificationCenter center(File());

    const int32_t first = center.SendNotification(Record("a", In(60)), "Default");
    const int32_t second = center.SendNotification(Record("b", In(30)), "Default");
    // Reusing the first id takes "a" out of the list instead of adding a third entry. The new one,
    // due at 90 seconds, is listed after "b" at 30.
    center.SendNotificationWithExplicitId(Record("a again", In(90)), "Default", first);

    EXPECT_NE(first, second);
    EXPECT_THAT(Titles(center.Scheduled()), ElementsAre("b", "a again"));
}

TEST_F(NotificationCenterTest, DisplaysWhatComesDueOnTheLocalClockAndRaisesTheEvent) {
    NotificationCenter center(File());
    center.SendNotification(Record("soon", In(10)), "Default");
    center.SendNotification(Record("later", In(600)), "Default");
    std::vector<std::string> received;
    const auto subscription = center.NotificationReceived().Subscribe(
        [&received](const NotificationEntry& entry) { received.push_back(entry.Notification.Title); });

    // No time has passed yet, so this Update must leave both entries waiting and raise no event.
    center.Update();
    EXPECT_TRUE(received.empty());
    // Eleven seconds passes the entry due at 10 but not the one due at 600, so exactly one entry
    // moves.
    clock_->Advance(TimeSpan::FromSeconds(11));
    center.Update();

    EXPECT_THAT(received, ElementsAre("soon"));
    EXPECT_THAT(Titles(center.Displayed()), ElementsAre("soon"));
    EXPECT_THAT(Titles(center.Scheduled()), ElementsAre("later"));
}

TEST_F(NotificationCenterTest, ATimeGivenOnTheUtcClockIsDueAtTheSameInstant) {
    NotificationCenter center(File());
    // The fire time is taken from UtcNow, while the other tests use Now. The center has to compare
    // instants and not bare clock readings: the entry is still waiting after 9 seconds and
    // displayed after 11.
    center.SendNotification(Record("utc", DateTime::UtcNow().AddSeconds(10)), "Default");

    clock_->Advance(TimeSpan::FromSeconds(9));
    center.Update();
    EXPECT_TRUE(center.Displayed().empty());
    clock_->Advance(TimeSpan::FromSeconds(2));
    center.Update();
    EXPECT_THAT(Titles(center.Displayed()), ElementsAre("utc"));
}

TEST_F(NotificationCenterTest, CancelsOneOrAllOfEachKind) {
    NotificationCenter center(File());
    const int32_t shown = center.SendNotification(Record("shown", In(1)), "Default");
    center.SendNotification(Record("shown too", In(1)), "Default");
    const int32_t waiting = center.SendNotification(Record("waiting", In(600)), "Default");
    center.SendNotification(Record("waiting too", In(600)), "Default");
    // Two seconds brings the two entries due at 1 second into the displayed list and leaves the
    // two due at 600 scheduled, so both kinds of cancel have something to remove and something to
    // keep.
    clock_->Advance(TimeSpan::FromSeconds(2));
    center.Update();

    center.CancelDisplayedNotification(shown);
    center.CancelScheduledNotification(waiting);
    EXPECT_THAT(Titles(center.Displayed()), ElementsAre("shown too"));
    EXPECT_THAT(Titles(center.Scheduled()), ElementsAre("waiting too"));
    center.CancelAllDisplayedNotifications();
    center.CancelAllScheduledNotifications();
    EXPECT_TRUE(center.Displayed().empty());
    EXPECT_TRUE(center.Scheduled().empty());
}

TEST_F(NotificationCenterTest, TheFileKeepsBothListsForTheNextRun) {
    int32_t kept = 0;
    {
        // The inner block ends this center's life before the next one is built on the same path,
        // so what the second center holds can only have come from the file.
        NotificationCenter center(File());
        center.SendNotification(Record("shown", In(1)), "Default");
        NotificationRecord badged = Record("waiting", In(600));
        badged.Number = 3;
        kept = center.SendNotification(badged, "Events");
        clock_->Advance(TimeSpan::FromSeconds(2));
        center.Update();
    }

    NotificationCenter again(File());

    EXPECT_THAT(Titles(again.Displayed()), ElementsAre("shown"));
    ASSERT_EQ(again.Scheduled().size(), 1U);
    const auto& entry = again.Scheduled().front();
    EXPECT_EQ(entry.Id, kept);
    EXPECT_EQ(entry.Channel, "Events");
    EXPECT_EQ(entry.Notification.Number, 3);
    // The entry was due 600 seconds after the start and the clock has since moved by 2, so the
    // same instant is now 598 seconds away. Comparing ticks shows that the file loses no
    // precision.
    EXPECT_EQ(entry.Notification.FireTime.Ticks(), In(598).Ticks());
    // Numbering must not start over after a reload. A new entry that received the kept id would
    // collide with the one still scheduled.
    EXPECT_NE(again.SendNotification(Record("new", In(5)), "Default"), kept);
}

TEST_F(NotificationCenterTest, AnUnreadableFileStartsEmptyWithAWarning) {
    {
        // The block closes the stream, so the text is written out before the center reads the
        // file.
        std::ofstream out(File());
        // The outer brace is never closed, so the document does not parse as JSON.
        out << "{\"scheduled\": [{\"id\": \"seven\"}]";
    }

    NotificationCenter center(File());

    EXPECT_TRUE(center.Scheduled().empty());
    EXPECT_TRUE(center.Displayed().empty());
    EXPECT_EQ(Logs().Count(Engine::LogType::Warning, "could not be read and start empty"), 1);
    center.SendNotification(Record("fresh", In(5)), "Default");
    // The first send after a failed read writes a usable file again. The temporary center lives
    // until the end of the full expression, by which time Titles has copied the text out.
    EXPECT_THAT(Titles(NotificationCenter(File()).Scheduled()), ElementsAre("fresh"));
}

TEST_F(NotificationCenterTest, TheSharedCenterIsUpdatedEveryFrameAndFollowsTheDataFolder) {
    const auto center = NotificationCenter::Shared();
    EXPECT_EQ(center->File(), File());
    center->SendNotification(Record("frame", In(1)), "Default");

    clock_->Advance(TimeSpan::FromSeconds(2));
    // Update is not called here: running the frame is enough to move the shared center's entry.
    RunFrame();

    EXPECT_THAT(Titles(center->Displayed()), ElementsAre("frame"));
    // A second request in the same data folder gives the same center, not a new one reading the
    // same file.
    EXPECT_EQ(NotificationCenter::Shared(), center);
}

TEST_F(NotificationCenterTest, ARegisteredChannelWithAKnownIdIsReplaced) {
    const auto channel = [](const std::string& id, const std::string& name,
                            NotificationImportance importance) {
        NotificationChannel made;
        made.Id = id;
        made.Name = name;
        made.Importance = importance;
        return made;
    };
    NotificationCenter center(File());
    center.RegisterChannel(channel("Default", "Old", NotificationImportance::Low));
    center.RegisterChannel(channel("Other", "Other", NotificationImportance::Default));
    center.RegisterChannel(channel("Default", "New", NotificationImportance::High));

    ASSERT_EQ(center.Channels().size(), 2U);
    // The replacement keeps the old position: "Default" is still in front of "Other", with the new
    // name and importance.
    EXPECT_EQ(center.Channels().front().Name, "New");
    EXPECT_EQ(center.Channels().front().Importance, NotificationImportance::High);
}

}  // namespace
}  // namespace Platform::Services::Notifications
