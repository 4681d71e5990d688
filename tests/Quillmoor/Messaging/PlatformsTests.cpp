/*
 * Runs the Android platform against a NotificationCenter and the editor platform behind a
 * GameNotificationsManager. A notification is created by the platform, filled through its setters
 * and handed to the center by ScheduleNotification. Once the clock has passed its delivery time,
 * the center's Update sends it back through the platform's NotificationReceived. The tests move
 * the device clock forward instead of waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Services/Notifications/NotificationCenter.h"
#include "Quillmoor/Messaging/AndroidMessagingInstaller.h"
#include "Quillmoor/Messaging/AndroidNotificationsPlatform.h"
#include "Quillmoor/Messaging/DefaultSerializer.h"
#include "Quillmoor/Messaging/EditorNotificationsPlatform.h"
#include "Quillmoor/Messaging/GameNotificationsManager.h"
#include "Quillmoor/Messaging/MessagingTestSupport.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Messaging {
namespace {

using Tarnwick::Common::Option;
namespace Notifications = Platform::Services::Notifications;
using Testing::ScopedDeviceClock;

// The order of the members matters, as they are built from top to bottom and destroyed in reverse.
// The clock is in place before the center exists, and the platform comes last because its
// constructor takes center_.
class AndroidPlatformTest : public Platform::Testing::EngineFixture {
protected:
    ScopedDeviceClock clock_;
    std::shared_ptr<Notifications::NotificationCenter> center_ =
        std::make_shared<Notifications::NotificationCenter>(DataDir() / "local-notifications.json");
    AndroidNotificationsPlatform platform_{std::make_shared<std::vector<GameNotificationChannel>>(
                                               AndroidMessagingInstaller::GetGameNotificationChannels()),
                                           center_};
};

// The test makes no registering call itself: building platform_ with the installer's channel list
// is enough for the center to know the channel. The channel id is also the default under which
// notifications are scheduled.
TEST_F(AndroidPlatformTest, RegistersTheGamesOneChannel) {
    ASSERT_EQ(center_->Channels().size(), 1U);
    const auto& channel = center_->Channels().front();
    EXPECT_EQ(channel.Id, "Default");
    EXPECT_EQ(channel.Name, "Default Channel");
    EXPECT_EQ(channel.Description, "Generic notifications");
    EXPECT_EQ(channel.Importance, Notifications::NotificationImportance::High);
    EXPECT_EQ(channel.LockScreenVisibility, Notifications::NotificationVisibility::Public);
    EXPECT_TRUE(channel.CanShowBadge);
    EXPECT_TRUE(channel.EnableVibration);
    EXPECT_FALSE(channel.EnableLights);
    EXPECT_EQ(platform_.DefaultChannelId(), "Default");
}

TEST_F(AndroidPlatformTest, AFirstScheduleTakesTheFacilitysIdAndASecondSendsThatIdAgain) {
    const auto notification = platform_.CreateNotification();
    notification->SetTitle(std::string("Energy is full"));
    notification->SetDeliveryTime(clock_.LocalIn(600));
    notification->SetBadgeNumber(2);

    platform_.ScheduleNotification(notification);
    // Read between the two calls, so the comparison below shows that the second schedule kept the
    // id instead of drawing a new one. Without an id this would be -1.
    const int32_t id = notification->Id().GetOrElse(-1);
    notification->SetTitle(std::string("Energy is full again"));
    platform_.ScheduleNotification(notification);

    EXPECT_TRUE(notification->Scheduled());
    // Sending the same id again replaces the entry: there is still one, now with the later title.
    ASSERT_EQ(center_->Scheduled().size(), 1U);
    const auto& entry = center_->Scheduled().front();
    EXPECT_EQ(entry.Id, id);
    EXPECT_EQ(entry.Channel, "Default");
    EXPECT_EQ(entry.Notification.Title, "Energy is full again");
    EXPECT_EQ(entry.Notification.Number, 2);
}

// The badge has no store of its own but is the Number of the underlying record, where clearing it
// writes -1. A subtitle is accepted without an error and dropped, so reading it back gives no
// value.
TEST_F(AndroidPlatformTest, TheBadgeIsTheRecordsNumberAndThereIsNoSubtitle) {
    const auto notification = platform_.CreateNotification();
    EXPECT_FALSE(notification->BadgeNumber().HasValue());
    notification->SetBadgeNumber(5);
    notification->SetSubtitle(std::string("ignored"));

    // The record is reached through the concrete Android type, hence the cast from the interface.
    auto own = std::dynamic_pointer_cast<AndroidGameNotification>(notification);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->InternalNotification().Number, 5);
    EXPECT_FALSE(notification->Subtitle().HasValue());
    notification->SetBadgeNumber({});
    EXPECT_EQ(own->InternalNotification().Number, -1);
}

// Both refusals are std::invalid_argument with a message that starts with the name of the rejected
// parameter. FAIL() ends the test when nothing is thrown.
TEST_F(AndroidPlatformTest, RefusesNoDeliveryTimeAndANullNotification) {
    const auto notification = platform_.CreateNotification();
    try {
        notification->SetDeliveryTime({});
        FAIL() << "accepted no delivery time";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith("value"));
    }
    try {
        platform_.ScheduleNotification(std::shared_ptr<IGameNotification>());
        FAIL() << "accepted null";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith("gameNotification"));
    }
}

// Both events raise the same counter, so zero proves that neither fired. The task is already
// completed when it is returned, so the result can be read without waiting.
TEST_F(AndroidPlatformTest, GrantsThePermissionWithoutThePromptEvents) {
    int prompts = 0;
    const auto pre = platform_.PreRegisterForNotification().Subscribe([&prompts] { ++prompts; });
    const auto post = platform_.PostRegisterForNotification().Subscribe([&prompts](bool) { ++prompts; });

    const auto task = platform_.RegisterForNotifications({});

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(prompts, 0);
}

TEST_F(AndroidPlatformTest, ADeliveredNotificationComesBackWithItsIdAndChannel) {
    const auto notification = platform_.CreateNotification();
    notification->SetTitle(std::string("Soon"));
    notification->SetDeliveryTime(clock_.LocalIn(30));
    platform_.ScheduleNotification(notification);
    std::vector<std::shared_ptr<IGameNotification>> received;
    const auto subscription =
        platform_.NotificationReceived().Subscribe([&received](const auto& n) { received.push_back(n); });

    // Moves one past the delivery time of 30, so the notification is due at the next Update.
    clock_.Advance(31);
    center_->Update();

    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received.front()->Id(), notification->Id());
    // The channel comes back as the group, although the test never set one.
    EXPECT_EQ(received.front()->Group(), Option<std::string>(std::string("Default")));
    EXPECT_EQ(received.front()->Title(), Option<std::string>(std::string("Soon")));

    // After disposal the platform must no longer pass deliveries on. The second notification is
    // already past its time when scheduled, so the following Update has something due, yet the
    // count of received ones stays at 1.
    platform_.Dispose();
    clock_.Advance(1);
    const auto again = platform_.CreateNotification();
    again->SetDeliveryTime(clock_.LocalIn(-1));
    platform_.ScheduleNotification(again);
    center_->Update();
    EXPECT_EQ(received.size(), 1U);
}

// The manager runs through scheduling, background and foreground with a delivery time well ahead.
// With the editor platform the request must leave nothing pending at either point.
TEST(EditorPlatformTest, InTheGamesModeNothingIsScheduledOrSaved) {
    Platform::Testing::TempFolder folder;
    ScopedDeviceClock clock;
    auto platform = std::make_shared<EditorNotificationsPlatform>();
    auto serializer = std::make_shared<DefaultSerializer>(folder.Path() / "notifications.bin");
    GameNotificationsManager manager(platform, serializer,
                                     GameNotificationsManagerOperatingMode::QueueClearAndReschedule);
    manager.Initialize();

    manager.CreateAndScheduleNotification("t", "b", clock.LocalIn(600), {}, true, "", "", "");
    manager.OnBackground();

    EXPECT_FALSE(manager.PendingNotifications().size() > 0);
    manager.OnForegrounding();
    EXPECT_TRUE(manager.PendingNotifications().empty());
    // The fallback list holds one notification, so a result without a value would fail the check
    // below. Passing takes a list that is present and empty.
    const auto saved = serializer->Deserialize(*platform).GetOrElse({platform->CreateNotification()});
    EXPECT_TRUE(saved.empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Messaging
