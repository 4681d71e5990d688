/*
 * Follows notification settings from a JSON document through the messaging installer to the
 * resolved configs and their lookup helpers, then tests what those parts drive. The table tests
 * write the document first, install into a new container and resolve from it. A further test wires
 * the installer to a recording platform and checks what focus signals make the manager ask of the
 * device. The last fixture leaves the container out and calls the scheduling filter directly with
 * an energy estimate that can be worked out by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Di/Kernel.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/LogType.h"
#include "Quillmoor/FirebaseCloudMessaging/IFirebaseCloudMessagingController.h"
#include "Quillmoor/Messaging/GameNotificationsManager.h"
#include "Quillmoor/Messaging/ILocalNotificationsGeneralConfig.h"
#include "Quillmoor/Messaging/LocalNotificationsConfig.h"
#include "Quillmoor/Messaging/LocalNotificationsConfigExtensions.h"
#include "Quillmoor/Messaging/LocalNotificationsMessagesConfig.h"
#include "Quillmoor/Messaging/LocalNotificationsMessagesConfigExtensions.h"
#include "Quillmoor/Messaging/MessagingInstaller.h"
#include "Quillmoor/Messaging/MessagingTestSupport.h"
#include "Quillmoor/Messaging/NotificationSchedulingFilter.h"
#include "Quillmoor/PlayerLoop/IUpdateEngineEventMediator.h"
#include "Quillmoor/PlayerLoop/Signals/ApplicationFocusGained.h"
#include "Quillmoor/PlayerLoop/Signals/ApplicationFocusLost.h"
#include "Quillmoor/PlayerResources/EnergyController.h"
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "Quillmoor/UI/Core/UIAnalyticsController.h"
#include "Support/FakeTimeController.h"
#include "Support/GameConfigFixture.h"
#include "Support/MemorySaveController.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::Messaging {
namespace {

using Tarnwick::Common::Option;
using ::testing::ElementsAre;

// Rows that share an identifier carry different values, so a result shows which row it came from.
// One message row differs from the others only in letter case, and the fourth has no Notification
// at all, which is why no T4 exists.
constexpr const char* kDocument = R"({
  "LocalNotificationsConfig": [
    {"Identifier": "SpawnerReady:ToolBox", "EnergyConstraint": {"IsEnabled": true, "MinEnergy": 10}},
    {"Identifier": "SpawnerReady:ToolBox", "EnergyConstraint": {"IsEnabled": false, "MinEnergy": 99}},
    {"Identifier": "FullEnergy"},
    {"Identifier": "ChestOpen", "EnergyConstraint": {"IsEnabled": false, "MinEnergy": 99}}
  ],
  "LocalNotificationsMessagesConfig": [
    {"Identifier": "FullEnergy", "Notification": {"IsEnabled": true, "TitleIdentifier": "T1", "BodyIdentifier": "B1"}},
    {"Identifier": "FullEnergy", "Notification": {"IsEnabled": false, "TitleIdentifier": "T2", "BodyIdentifier": "B2"}},
    {"Identifier": "fullenergy", "Notification": {"IsEnabled": true, "TitleIdentifier": "T3", "BodyIdentifier": "B3"}},
    {"Identifier": "FullEnergy"},
    {"Identifier": "FullEnergy", "Notification": {"IsEnabled": true, "TitleIdentifier": "T5", "BodyIdentifier": "B5"}}
  ],
  "LocalNotificationsGeneralConfig": [{"SpawnerTypes": ["ToolBox", "Bucket"], "RetentionNotifications": [24, 72]}]
})";

class NotificationTablesTest : public Platform::Testing::GameConfigFixture {
protected:
    // Builds a new container on each call, so a test that looks at several configs of one install
    // keeps the returned pointer.
    std::shared_ptr<Platform::Di::Container> Install() {
        auto container = NewContainer();
        container->Install<MessagingInstaller>();
        return container;
    }
};

TEST_F(NotificationTablesTest, ARepeatedIdentifierCountsOnlyItsFirstRowEnergyConstraintIncluded) {
    WriteDocument(kDocument);
    const auto container = Install();
    // This is a plain reference that owns nothing, so the container stays in a local for the whole
    // test.
    const auto& rows = *container->Resolve<ILocalNotificationsConfig>();

    const auto spawner = LocalNotificationsConfigExtensions::GetConfigAsOption(rows, "SpawnerReady:ToolBox");
    // Each outcome has its own number: 10 is the first row, 99 the second, -1 a row without a
    // constraint and -2 no row found. A failure therefore says which path was taken.
    const auto minEnergy = spawner.Match(
        [](const auto& row) {
            return row->EnergyConstraint().Match(
                [](const auto& constraint) { return constraint->MinEnergy(); }, [] { return -1; });
        },
        [] { return -2; });
    EXPECT_EQ(minEnergy, 10);
    // The table has "FullEnergy" only in that spelling, so this pair of lookups shows that letter
    // case counts.
    EXPECT_FALSE(LocalNotificationsConfigExtensions::GetConfigAsOption(rows, "fullenergy").HasValue());
    EXPECT_TRUE(LocalNotificationsConfigExtensions::GetConfigAsOption(rows, "FullEnergy").HasValue());
}

TEST_F(NotificationTablesTest, OnlyPresentAndEnabledMessagesOfTheExactIdentifierAreOffered) {
    WriteDocument(kDocument);
    const auto container = Install();

    const auto messages = LocalNotificationsMessagesConfigExtensions::GetMessageConfigs(
        *container->Resolve<ILocalNotificationsMessagesConfig>(), "FullEnergy");

    std::vector<std::string> titles;
    for (const auto& message : messages) {
        message->Notification().MatchSome(
            [&titles](const auto& text) { titles.push_back(text->TitleIdentifier()); });
    }
    // Of the five rows, T2 is switched off, T3 has a differently cased identifier and the fourth
    // has no text to offer. That leaves T1 and T5, in table order.
    EXPECT_THAT(titles, ElementsAre("T1", "T5"));
}

TEST_F(NotificationTablesTest, TheGeneralConfigComesFromItsTablesFirstRow) {
    WriteDocument(kDocument);
    // The container is a temporary that ends with this statement, so the config is used here after
    // its container has gone.
    const auto general = Install()->Resolve<ILocalNotificationsGeneralConfig>();

    EXPECT_THAT(general->SpawnerTypes(), ElementsAre("ToolBox", "Bucket"));
    EXPECT_THAT(general->RetentionNotifications(), ElementsAre(24, 72));
}

TEST_F(NotificationTablesTest, AbsentTablesGiveEmptyConfigsWithTheFactorysWarning) {
    WriteDocument("{}");
    const auto container = Install();

    EXPECT_TRUE(container->Resolve<ILocalNotificationsConfig>()->NotificationConfigs().empty());
    EXPECT_TRUE(container->Resolve<ILocalNotificationsMessagesConfig>()->MessagesConfigs().empty());
    const auto general = container->Resolve<ILocalNotificationsGeneralConfig>();
    EXPECT_TRUE(general->SpawnerTypes().empty());
    EXPECT_TRUE(general->RetentionNotifications().empty());
    // One warning for each of the three tables missing from the document, each resolved once
    // above.
    EXPECT_EQ(logs->Count(Platform::Engine::LogType::Warning,
                          "Tried to deserialize config content with empty content"),
              3);
}

TEST_F(NotificationTablesTest, ABadRowIsLeftOutAndTheRestStillRead) {
    // The first Identifier is an array where text is needed, which costs that row only.
    // SpawnerTypes is an object where a list is needed, and the general config then still
    // resolves, with an empty list.
    WriteDocument(R"({"LocalNotificationsConfig": [{"Identifier": ["x"]}, {"Identifier": "ChestOpen"}],
                      "LocalNotificationsGeneralConfig": [{"SpawnerTypes": {"a": 1}}]})");
    const auto container = Install();

    const auto& rows = container->Resolve<ILocalNotificationsConfig>()->NotificationConfigs();
    // This has to be an ASSERT, because calling front() on an empty list is undefined.
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows.front()->Identifier(), "ChestOpen");
    EXPECT_TRUE(container->Resolve<ILocalNotificationsGeneralConfig>()->SpawnerTypes().empty());
}

// Fills a dependency of the container; the focus test never raises the event, so no frame passes
// in it.
class FakeUpdates final : public PlayerLoop::IUpdateEngineEventMediator {
public:
    Platform::Event<>& OnUpdate() override { return update; }
    Platform::Event<> update;
};

class NoCloudMessaging final : public FirebaseCloudMessaging::IFirebaseCloudMessagingController {
public:
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetToken() const override { return {}; }
    Platform::Async::Task<> Register(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] bool IsRegistered() const override { return false; }
};

// The installer's focus wiring in an application context of its own, over a recording platform.
TEST_F(NotificationTablesTest, FocusGainClearsOnceButDismissesEveryTimeAndFocusLossGoesToTheBackground) {
    // Set up before anything else, so that the manager and the "later" notification below both
    // work from the same unmoving time.
    Testing::ScopedDeviceClock clock;
    const auto platform = std::make_shared<Testing::RecordingPlatform>();
    const auto container = Install();
    // Replaces the platform binding with the recording one. It must happen before the roots are
    // resolved, since objects built earlier would hold whatever platform was bound then.
    container->Rebind<IGameNotificationsPlatform>().FromInstance(platform);
    container->Bind<PlayerLoop::IUpdateEngineEventMediator>().FromInstance(std::make_shared<FakeUpdates>());
    container->Bind<FirebaseCloudMessaging::IFirebaseCloudMessagingController>().FromInstance(
        std::make_shared<NoCloudMessaging>());
    container->Bind<UI::IUIAnalyticsController>().FromInstance(std::make_shared<UI::UIAnalyticsController>(
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>()));
    auto saves = std::make_shared<Quillmoor::Testing::MemorySaveController>();
    container->Bind<PlayerResources::IEnergyController>().FromInstance(
        std::make_shared<PlayerResources::EnergyController>(
            std::make_shared<PlayerResources::PlayerResourceProvider>(saves), saves,
            std::make_shared<Quillmoor::Testing::FakeTimeController>()));
    container->DeclareSignal<PlayerLoop::Signals::ApplicationFocusGained>();
    container->DeclareSignal<PlayerLoop::Signals::ApplicationFocusLost>();
    container->Install<Platform::Di::SignalBusInstaller>();
    container->ResolveRoots();
    const auto kernel = std::make_unique<Platform::Di::Kernel>(*container);
    kernel->Initialize();
    const auto bus = container->Resolve<Platform::Di::SignalBus>();
    // Start-up alone brings the manager to the foreground and clears what was scheduled. The log
    // is emptied afterwards so that the next expectation covers the focus signals only.
    EXPECT_THAT(platform->calls, ElementsAre("OnForeground", "CancelAll"));
    platform->calls.clear();

    // The manager is already in the foreground, so neither signal repeats OnForeground or
    // CancelAll; only the dismissal happens again each time.
    bus->Fire(PlayerLoop::Signals::ApplicationFocusGained{});
    bus->Fire(PlayerLoop::Signals::ApplicationFocusGained{});
    EXPECT_THAT(platform->calls, ElementsAre("DismissAll", "DismissAll"));
    platform->calls.clear();
    // Scheduled while in the foreground, this is held in the manager's queue. The platform hears
    // of it only after focus is lost, as the order of calls below shows.
    container->Resolve<IGameNotificationsManager>()->CreateAndScheduleNotification(
        "later", "b", Platform::DateTime::Now().AddMinutes(5), {}, false, "", "", "");
    bus->Fire(PlayerLoop::Signals::ApplicationFocusLost{});
    bus->Fire(PlayerLoop::Signals::ApplicationFocusGained{});

    // Losing focus gives the first two entries and regaining it the last three. CancelAll returns
    // here because this time the manager really does come back from the background.
    EXPECT_THAT(platform->calls,
                ElementsAre("OnBackground", "Schedule later", "OnForeground", "CancelAll", "DismissAll"));
    kernel->Dispose();
}

// The energy veto against the real estimate: one energy per 2 minutes from 4 of 50.
class SchedulingFilterTest : public ::testing::Test {
protected:
    // All members exist by the time this body runs, so UtcNow already reads the fixed clock, and
    // the game time starts level with the device time.
    SchedulingFilterTest() {
        time_->SetUtcNow(Platform::DateTime::UtcNow());
        saves_->General().SetEnergy(4);
        saves_->General().SetMaxEnergy(50);
    }

    // Passes a local time, while the game clock in time_ is set in UTC, so the filter has to bring
    // the two together.
    [[nodiscard]] bool Kept(const LocalNotificationConfig& row, double minutesAhead) const {
        return filter_.ShouldSchedule(row, Platform::DateTime::Now().AddMinutes(minutesAhead));
    }

    // Declared first so that the clock is fixed before the other members are built. The three-hour
    // offset exposes any mixing of local and UTC time: 180 extra minutes would be worth 90 energy,
    // filling the estimate to its cap of 50 and letting the "9 of 10" case through.
    Testing::ScopedDeviceClock clock_{Platform::TimeSpan::FromHours(3)};
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> saves_ =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> time_ =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    // Must stay below saves_ and time_, because members are initialised in declaration order and
    // this one takes both pointers.
    NotificationSchedulingFilter filter_{std::make_shared<PlayerResources::EnergyController>(
        std::make_shared<PlayerResources::PlayerResourceProvider>(saves_), saves_, time_)};
};

TEST_F(SchedulingFilterTest, VetoesOnlyAnEnabledConstraintTheEstimateFallsShortOf) {
    struct Case {
        const char* name;
        std::shared_ptr<EnergyConstraintConfigAttribute> constraint;
        double minutesAhead;
        bool kept;
    };
    // From 4 energy, 10 minutes add 5 and give 9, which is short of 10 and vetoed; 12 minutes add
    // 6 and give exactly 10, which is enough. The last two cases look only half a minute ahead,
    // where the estimate is still 4, so a disabled minimum of 99 would veto if it were applied.
    const auto needsTen = std::make_shared<EnergyConstraintConfigAttribute>(true, 10);
    const Case cases[] = {
        {"estimate 9 of 10", needsTen, 10, false},
        {"estimate 10 of 10", needsTen, 12, true},
        {"no constraint", nullptr, 0.5, true},
        {"switched off", std::make_shared<EnergyConstraintConfigAttribute>(false, 99), 0.5, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Kept(LocalNotificationConfig("SpawnerReady:ToolBox", c.constraint), c.minutesAhead), c.kept)
            << c.name;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Messaging
