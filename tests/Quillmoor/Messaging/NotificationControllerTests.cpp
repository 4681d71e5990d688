/*
 * Runs a real notification controller and manager over fakes for the device, the frame loop, cloud
 * messaging and analytics. Scheduling goes from the controller to its handlers, from them into the
 * manager's queue, and on to the platform once the manager enters the background. Handlers write
 * into the same log as the platform, so one list shows the whole order. Registration is checked in
 * the same way, through a journal of cloud calls and the recorded analytics events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/LogType.h"
#include "Quillmoor/FirebaseCloudMessaging/IFirebaseCloudMessagingController.h"
#include "Quillmoor/Messaging/GameNotificationsManager.h"
#include "Quillmoor/Messaging/INotificationHandler.h"
#include "Quillmoor/Messaging/MessagingTestSupport.h"
#include "Quillmoor/Messaging/NotificationController.h"
#include "Quillmoor/PlayerLoop/IUpdateEngineEventMediator.h"
#include "Quillmoor/UI/Core/IUIActionAnalyticsEvent.h"
#include "Quillmoor/UI/Core/UIAnalyticsController.h"
#include "Support/EngineFixture.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::Messaging {
namespace {

using Tarnwick::Common::Option;
using ::testing::ElementsAre;
using Testing::RecordingPlatform;
using Testing::ScopedDeviceClock;

// A test raises the event by hand, and each raise stands for one frame.
class FakeUpdates final : public PlayerLoop::IUpdateEngineEventMediator {
public:
    Platform::Event<>& OnUpdate() override { return update; }
    Platform::Event<> update;
};

class FakeCloudMessaging final : public FirebaseCloudMessaging::IFirebaseCloudMessagingController {
public:
    // Keeps a reference to the caller's vector, which must therefore outlive this object.
    explicit FakeCloudMessaging(std::vector<std::string>& journal) : journal_(journal) {}
    [[nodiscard]] Option<std::string> GetToken() const override { return {}; }
    Platform::Async::Task<> Register(Platform::Async::CancellationToken) override {
        // Written before the failure is considered, so even a failing registration leaves its
        // entry, and an empty journal proves that this was not reached.
        journal_.push_back("CloudRegister");
        if (failure) {
            return Platform::Async::Task<>::FromException(
                std::make_exception_ptr(std::runtime_error(*failure)));
        }
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] bool IsRegistered() const override { return false; }
    std::optional<std::string> failure;

private:
    std::vector<std::string>& journal_;
};

// Writes its name into the platform's journal when asked to schedule, so the order shows beside the
// manager's own calls.
class JournalHandler final : public INotificationHandler {
public:
    JournalHandler(std::string name, RecordingPlatform& platform, bool throws = false)
        : name_(std::move(name)), platform_(platform), throws_(throws) {}
    void ScheduleNotifications(IGameNotificationsManager& manager) override {
        // Comes before the throw, so a broken handler still shows in the log that it was asked.
        platform_.calls.push_back(name_);
        if (throws_) {
            throw std::runtime_error(name_ + " broke");
        }
        auto notification = manager.CreateNotification();
        notification->SetTitle(name_);
        // Ten minutes ahead keeps the notification in the future. The clock stands still, so
        // handlers run in one test all get the same delivery time.
        notification->SetDeliveryTime(Platform::DateTime::Now().AddMinutes(10));
        manager.ScheduleNotification(notification);
    }

private:
    std::string name_;
    RecordingPlatform& platform_;
    bool throws_;
};

class NotificationControllerTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        controller_.Initialize();
        // Drops whatever start-up logged, so expectations begin with the test's own calls.
        platform_->calls.clear();
    }
    void TearDown() override {
        controller_.Dispose();
        EngineFixture::TearDown();
    }

    // Joins category and action with a slash, in recorded order, so one string comparison covers
    // both.
    [[nodiscard]] std::vector<std::string> UIActions() const {
        std::vector<std::string> actions;
        for (const auto& event : analytics_->EventsOf<UI::IUIActionAnalyticsEvent>()) {
            actions.push_back(event->Category() + "/" + event->Action());
        }
        return actions;
    }

    // The order of these members matters: the clock comes first, cloud_ refers to journal_, and
    // controller_ is last because it is built from the others. Manager and controller share one
    // platform_, so its log covers both.
    ScopedDeviceClock clock_;
    std::vector<std::string> journal_;
    std::shared_ptr<RecordingPlatform> platform_ = std::make_shared<RecordingPlatform>();
    std::shared_ptr<GameNotificationsManager> manager_ = std::make_shared<GameNotificationsManager>(
        platform_, nullptr, GameNotificationsManagerOperatingMode::QueueClearAndReschedule);
    std::shared_ptr<FakeUpdates> updates_ = std::make_shared<FakeUpdates>();
    std::shared_ptr<FakeCloudMessaging> cloud_ = std::make_shared<FakeCloudMessaging>(journal_);
    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> analytics_ =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    NotificationController controller_{manager_, updates_, cloud_,
                                       std::make_shared<UI::UIAnalyticsController>(analytics_), platform_};
};

TEST_F(NotificationControllerTest, HandlersRunInOrderAThrowingOneIsLoggedThenTheManagerGoesToTheBackground) {
    JournalHandler first("first", *platform_);
    JournalHandler broken("broken", *platform_, true);
    JournalHandler last("last", *platform_);
    controller_.RegisterNotificationHandler(first);
    controller_.RegisterNotificationHandler(broken);
    controller_.RegisterNotificationHandler(last);

    controller_.ScheduleNotifications();

    // The broken handler leaves its name but no notification, and the one after it still runs. The
    // two queued notifications reach the platform only after OnBackground, the later one first.
    EXPECT_THAT(platform_->calls,
                ElementsAre("first", "broken", "last", "OnBackground", "Schedule last", "Schedule first"));
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "broken broke"), 1);
}

TEST_F(NotificationControllerTest, AnUnregisteredHandlerIsNotAsked) {
    JournalHandler kept("kept", *platform_);
    JournalHandler gone("gone", *platform_);
    controller_.RegisterNotificationHandler(kept);
    controller_.RegisterNotificationHandler(gone);
    controller_.UnregisterNotificationHandler(gone);

    controller_.ScheduleNotifications();

    // A handler logs its name as soon as it is asked, so a count of zero means the call was not
    // made at all.
    EXPECT_EQ(platform_->Count("gone"), 0);
    EXPECT_EQ(platform_->Count("kept"), 1);
}

TEST_F(NotificationControllerTest, TheManagerTicksEveryFrameUntilDisposed) {
    const auto entry =
        manager_->CreateAndScheduleNotification("t", "b", clock_.LocalIn(1), {}, false, "", "", "");
    int expired = 0;
    const auto subscription =
        manager_->LocalNotificationExpired().Subscribe([&expired](const auto&) { ++expired; });

    // Two seconds take the clock past the delivery time, one second ahead, but the expiry is
    // expected from the frame raised next.
    clock_.Advance(2);
    updates_->update.Invoke();
    EXPECT_EQ(expired, 1);
    // TearDown disposes the controller again, so Dispose has to bear being called twice.
    controller_.Dispose();

    EXPECT_EQ(updates_->update.Count(), 0U);
    EXPECT_FALSE(manager_->IsInForeground());
}

TEST_F(NotificationControllerTest, ThePromptAnalyticsAreSentOnlyWhenThePlatformRaisesThem) {
    // With no promptAnswer set, the platform raises neither prompt event, so a successful
    // registration sends no analytics.
    const auto silent = controller_.RegisterForNotifications({});
    ASSERT_TRUE(silent.IsCompletedSuccessfully());
    EXPECT_TRUE(UIActions().empty());

    // A refusal is still a completed registration: it gives the open and deny events, and cloud
    // messaging is registered as it was the first time, hence two journal entries.
    platform_->promptAnswer = false;
    const auto prompted = controller_.RegisterForNotifications({});
    ASSERT_TRUE(prompted.IsCompletedSuccessfully());

    EXPECT_THAT(UIActions(), ElementsAre("allow_notifications/open", "allow_notifications/deny"));
    EXPECT_THAT(journal_, ElementsAre("CloudRegister", "CloudRegister"));
    platform_->preRegister.Invoke();
    EXPECT_EQ(UIActions().size(), 2U);  // the listeners ended with the registration
}

TEST_F(NotificationControllerTest, AFailingPermissionStepFailsTheRegistrationBeforeCloudMessaging) {
    platform_->registerFailure = "permission service gone";

    const auto registered = controller_.RegisterForNotifications({});

    EXPECT_TRUE(registered.IsFaulted());
    EXPECT_TRUE(journal_.empty());
    // The prompt listeners must be removed on the failure path too; one left behind would report
    // the prompt of a later registration.
    EXPECT_EQ(platform_->preRegister.Count(), 0U);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Messaging
