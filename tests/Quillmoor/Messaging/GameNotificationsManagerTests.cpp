/*
 * Checks how the notifications manager queues, schedules, saves and restores across focus changes.
 * Tests queue entries against a controllable clock and a recording platform, move the app to the
 * background and back, and then look at what the platform received, what the file counts and what
 * is still pending. The operating mode decides when an entry reaches the platform and whether it
 * survives the return, so a table runs one scenario through the four modes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Quillmoor/Messaging/DefaultSerializer.h"
#include "Quillmoor/Messaging/GameNotificationsManager.h"
#include "Quillmoor/Messaging/MessagingTestSupport.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Messaging {
namespace {

using Tarnwick::Common::Option;
using Mode = GameNotificationsManagerOperatingMode;
using ::testing::ElementsAre;
using Testing::RecordingPlatform;
using Testing::ScopedDeviceClock;

// Holds the clock, platform and serializer that the manager under test shares with the assertions.
// The manager is declared last, so it is destroyed before the clock it was tested with.
class ManagerTest : public Platform::Testing::EngineFixture {
protected:
    // Must come first in a test: manager_ is null until then, and Queue and the focus calls go
    // through it.
    void MakeManager(Mode mode) {
        manager_ = std::make_unique<GameNotificationsManager>(platform_, serializer_, mode);
        manager_->Initialize();
    }

    // Takes the path a game caller would: create, fill, schedule. The delivery time is relative to
    // the test clock, and an empty badge means the notification has none of its own.
    std::shared_ptr<PendingNotification> Queue(const std::string& title, double secondsAhead,
                                               Option<int32_t> badge = {}) {
        auto notification = manager_->CreateNotification();
        notification->SetTitle(title);
        notification->SetDeliveryTime(clock_.LocalIn(secondsAhead));
        notification->SetBadgeNumber(badge);
        return manager_->ScheduleNotification(notification);
    }

    // Titles in the order the platform received them.
    [[nodiscard]] std::vector<std::string> ScheduledTitles() const {
        std::vector<std::string> titles;
        for (const auto& scheduled : platform_->scheduled) {
            titles.push_back(scheduled.title);
        }
        return titles;
    }

    // The count field of the notifications file.
    [[nodiscard]] int FileCount() const {
        std::ifstream in(DataDir() / "notifications.bin", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_GE(bytes.size(), 5U);
        // Reads the low two of the four count bytes, enough for 65535 entries: bytes 02 01 give 2
        // | 1 << 8 = 258. The check above does not stop the method, so a short file returns -1
        // instead of reading past the end.
        return bytes.size() < 5
                   ? -1
                   : static_cast<unsigned char>(bytes[1]) | static_cast<unsigned char>(bytes[2]) << 8;
    }

    ScopedDeviceClock clock_;
    std::shared_ptr<RecordingPlatform> platform_ = std::make_shared<RecordingPlatform>();
    std::shared_ptr<DefaultSerializer> serializer_ =
        std::make_shared<DefaultSerializer>(DataDir() / "notifications.bin");
    std::unique_ptr<GameNotificationsManager> manager_;
};

TEST_F(ManagerTest, FocusLossDropsWhatIsDueWithinTwoSecondsAndSchedulesTheRest) {
    MakeManager(Mode::QueueClearAndReschedule);
    Queue("in 1 s", 1);
    Queue("in 3 s", 3);
    // In this mode an entry waits in the manager until the focus is lost.
    EXPECT_TRUE(platform_->scheduled.empty());

    // The entry 1 s ahead falls inside the two-second limit and is dropped; the one 3 s ahead is
    // handed over. Neither stays pending.
    manager_->OnBackground();

    EXPECT_THAT(ScheduledTitles(), ElementsAre("in 3 s"));
    EXPECT_TRUE(manager_->PendingNotifications().empty());
    EXPECT_FALSE(manager_->IsInForeground());
}

TEST_F(ManagerTest, NotificationsWithoutBadgesAreNumberedByDeliveryTimeWhileScheduledThenCleared) {
    MakeManager(Mode::QueueClearAndReschedule);
    const auto later = Queue("later", 600);
    const auto first = Queue("first", 60);
    const auto same = Queue("same time as first", 60);

    manager_->OnBackground();

    ASSERT_EQ(platform_->scheduled.size(), 3U);
    std::vector<int32_t> badges;
    for (const auto& scheduled : platform_->scheduled) {
        // A missing badge counts as 0 and so fails the comparison with 1, 2, 3.
        badges.push_back(scheduled.badge.GetOrElse(0));
        if (scheduled.title == "later") {
            EXPECT_EQ(scheduled.badge, Option<int32_t>(3));
        }
    }
    // Two entries share a delivery time, so either may get 1 or 2. Sorting leaves that open, while
    // "later" is held to 3 above.
    std::sort(badges.begin(), badges.end());
    EXPECT_THAT(badges, ElementsAre(1, 2, 3));
    for (const auto& entry : {later, first, same}) {
        // The numbers exist just while scheduling. If they stayed, the entries would look as if
        // the caller had set a badge, which turns automatic numbering off.
        EXPECT_FALSE(entry->Notification()->BadgeNumber().HasValue());
    }
}

TEST_F(ManagerTest, OneNotificationWithABadgeStopsTheAutomaticBadges) {
    MakeManager(Mode::QueueClearAndReschedule);
    Queue("plain", 60);
    Queue("badged", 120, 9);

    manager_->OnBackground();

    ASSERT_EQ(platform_->scheduled.size(), 2U);
    for (const auto& scheduled : platform_->scheduled) {
        // The plain entry goes out with no badge at all, not with a number fitted around the 9.
        EXPECT_EQ(scheduled.badge, scheduled.title == "badged" ? Option<int32_t>(9) : Option<int32_t>());
    }
}

TEST_F(ManagerTest, InTheGamesModeTheFileHoldsNothingAndTheReturnClearsThePlatform) {
    MakeManager(Mode::QueueClearAndReschedule);
    Queue("reminder", 600);

    manager_->OnBackground();
    // Queue does not ask for rescheduling, so nothing is saved although the platform was given the
    // entry.
    EXPECT_EQ(FileCount(), 0);
    // Drops the calls made on the way to the background, leaving those of the return to compare in
    // order.
    platform_->calls.clear();
    manager_->OnForegrounding();

    EXPECT_THAT(platform_->calls, ElementsAre("OnForeground", "CancelAll"));
    EXPECT_TRUE(manager_->PendingNotifications().empty());
}

TEST_F(ManagerTest, ASecondForegroundingWithoutABackgroundDoesNothing) {
    MakeManager(Mode::QueueClearAndReschedule);
    // The manager is already in the foreground after Initialize; clearing leaves just the calls of
    // the repeated switch.
    platform_->calls.clear();

    manager_->OnForegrounding();

    EXPECT_TRUE(platform_->calls.empty());
}

TEST_F(ManagerTest, AQueuedTimeThatPassesInTheFrontExpiresAtTheNextTick) {
    MakeManager(Mode::QueueClearAndReschedule);
    const auto soon = Queue("soon", 5);
    Queue("later", 600);
    std::vector<std::shared_ptr<PendingNotification>> expired;
    const auto subscription = manager_->LocalNotificationExpired().Subscribe(
        [&expired](const auto& entry) { expired.push_back(entry); });

    manager_->Tick();
    EXPECT_TRUE(expired.empty());
    // Moves past the 5 s entry but not the 600 s one. Time alone raises nothing: the expiry comes
    // with the next Tick.
    clock_.Advance(6);
    manager_->Tick();
    manager_->OnBackground();

    EXPECT_THAT(expired, ElementsAre(soon));
    // The expired entry has left the queue, so the focus loss does not send it.
    EXPECT_THAT(ScheduledTitles(), ElementsAre("later"));
}

TEST_F(ManagerTest, RescheduledNotificationsAreSavedAndQueuedAgainAfterTheReturn) {
    MakeManager(Mode::QueueClearAndReschedule);
    // The true argument marks the entry for rescheduling, which is what gets it into the file in
    // this mode.
    manager_->CreateAndScheduleNotification("kept", "body", clock_.LocalIn(600), {}, true, "", "", "");
    manager_->CreateAndScheduleNotification("gone", "body", clock_.LocalIn(5), {}, true, "", "", "");

    manager_->OnBackground();
    // Both are saved, as 5 s is still beyond the two-second limit.
    EXPECT_EQ(FileCount(), 2);
    // After 60 s "gone" is past its time and is left out on the return, while "kept" has 540 s to
    // go.
    clock_.Advance(60);
    manager_->OnForegrounding();

    ASSERT_EQ(manager_->PendingNotifications().size(), 1U);
    const auto& entry = manager_->PendingNotifications().front();
    EXPECT_EQ(entry->Notification()->Title(), Option<std::string>(std::string("kept")));
    EXPECT_TRUE(entry->Reschedule());
}

// One mode with the results expected from it at each step of the shared scenario.
struct ModeCase {
    const char* name;
    Mode mode;
    bool sentAtOnce;              // the platform has it right after ScheduleNotification
    int savedCount;               // entries in the file after the focus loss
    bool cancelledOnReturn;       // the return cancels what the platform holds
    std::size_t pendingOnReturn;  // entries the manager holds again after the return
};

class ModeTest : public ManagerTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTest, SchedulesSavesAndRestoresAsItsModeSays) {
    const ModeCase& row = GetParam();
    MakeManager(row.mode);
    // Removes whatever the platform recorded during the set-up.
    platform_->calls.clear();

    Queue("reminder", 600);
    EXPECT_EQ(platform_->scheduled.size(), row.sentAtOnce ? 1U : 0U);
    manager_->OnBackground();
    // Every mode ends with one scheduled entry: NoQueue sent it earlier and must not send it
    // twice, the others send it now.
    EXPECT_EQ(platform_->scheduled.size(), 1U);
    EXPECT_EQ(FileCount(), row.savedCount);
    // Cleared again so that CancelAll is counted for the return alone.
    platform_->calls.clear();
    manager_->OnForegrounding();

    EXPECT_EQ(platform_->Count("CancelAll"), row.cancelledOnReturn ? 1 : 0);
    EXPECT_EQ(manager_->PendingNotifications().size(), row.pendingOnReturn);
    EXPECT_EQ(platform_->scheduled.size(), 1U);  // restored entries are not sent again
}

// The two clearing modes save nothing here because the entry is not marked for rescheduling, so
// they cancel on return and start empty. The other two save one entry, restore it and leave the
// platform's copy alone.
INSTANTIATE_TEST_SUITE_P(Modes, ModeTest,
                         ::testing::Values(ModeCase{"NoQueue", Mode::NoQueue, true, 1, false, 1},
                                           ModeCase{"Queue", Mode::Queue, false, 1, false, 1},
                                           ModeCase{"QueueAndClear", Mode::QueueAndClear, false, 0, true, 0},
                                           ModeCase{"QueueClearAndReschedule", Mode::QueueClearAndReschedule,
                                                    false, 0, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManagerTest, IdsMadeWithinOneClockReadingDiffer) {
    MakeManager(Mode::QueueClearAndReschedule);

    // The fallback of -1 fails the range check below if no id was assigned.
    const auto first = Queue("a", 60)->Notification()->Id().GetOrElse(-1);
    const auto second = Queue("b", 60)->Notification()->Id().GetOrElse(-1);
    const auto third = Queue("c", 60)->Notification()->Id().GetOrElse(-1);

    EXPECT_GE(first, 0);
    // Ids count up by one and wrap from INT32_MAX to 0, so they do not turn negative.
    EXPECT_EQ(second, first == INT32_MAX ? 0 : first + 1);
    EXPECT_NE(third, second);
}

TEST_F(ManagerTest, ADeliveryInTheFrontRaisesDeliveredAndForgetsTheEntry) {
    MakeManager(Mode::NoQueue);
    const auto entry = Queue("now", 60);
    // The entry shares this notification object, so giving it a known id after scheduling is
    // enough for the delivery below to match it.
    entry->Notification()->SetId(42);
    std::vector<std::shared_ptr<PendingNotification>> delivered;
    const auto subscription = manager_->LocalNotificationDelivered().Subscribe(
        [&delivered](const auto& e) { delivered.push_back(e); });

    auto other = platform_->CreateNotification();
    other->SetId(7);
    // An id the manager does not hold must raise nothing; the final list would otherwise have a
    // second element.
    platform_->received.Invoke(other);
    auto same = platform_->CreateNotification();
    same->SetId(42);
    // This is a different object with the same id, so the match is by id and not by identity.
    platform_->received.Invoke(same);

    EXPECT_THAT(delivered, ElementsAre(entry));
    EXPECT_TRUE(manager_->PendingNotifications().empty());
}

TEST_F(ManagerTest, CreateAndScheduleFillsTheNotificationAndKeepsTheDefaultGroupForAnEmptyChannel) {
    MakeManager(Mode::QueueClearAndReschedule);

    const auto grouped = manager_->CreateAndScheduleNotification("t", "b", clock_.LocalIn(60), 4, false,
                                                                 "Events", "small", "large");
    const auto plain =
        manager_->CreateAndScheduleNotification("t", "b", clock_.LocalIn(60), {}, false, "", "", "");

    const auto& notification = *grouped->Notification();
    EXPECT_EQ(notification.Group(), Option<std::string>(std::string("Events")));
    EXPECT_EQ(notification.BadgeNumber(), Option<int32_t>(4));
    EXPECT_EQ(notification.SmallIcon(), Option<std::string>(std::string("small")));
    // An empty channel leaves the group unset instead of storing an empty string.
    EXPECT_FALSE(plain->Notification()->Group().HasValue());
    EXPECT_FALSE(grouped->Reschedule());
}

TEST_F(ManagerTest, WithoutAPlatformNothingIsCreatedOrScheduled) {
    GameNotificationsManager manager(nullptr, serializer_, Mode::QueueClearAndReschedule);
    manager.Initialize();

    EXPECT_EQ(manager.CreateNotification(), nullptr);
    // The argument is a real notification, so the null result comes from the missing platform and
    // not from a null argument.
    EXPECT_EQ(manager.ScheduleNotification(platform_->CreateNotification()), nullptr);
    EXPECT_EQ(manager.CreateAndScheduleNotification("t", "b", clock_.LocalIn(60), {}, false, "", "", ""),
              nullptr);
    // These have nothing to return; the test passes if they run through without a platform.
    manager.CancelAllNotifications();
    manager.OnBackground();
}

TEST(PendingNotificationTest, RefusesANullNotification) {
    try {
        PendingNotification entry(nullptr);
        // FAIL records the failure and returns, so it is not caught below. An exception of another
        // type would leave the test and be reported by the framework.
        FAIL() << "constructed";
    } catch (const std::invalid_argument& error) {
        // The message has to begin with the name of the refused argument.
        EXPECT_THAT(error.what(), ::testing::StartsWith("notification"));
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Messaging
