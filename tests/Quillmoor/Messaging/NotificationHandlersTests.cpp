/*
 * Sets up energy, chests, spawners, shipments or a first session as plain state, lets a
 * notification handler schedule into the world's manager, and compares the queued titles and
 * delivery times or the logged errors. Configure makes an identifier known before the handler runs
 * and gives it a message titled after it, such as "FullEnergy title". Handlers share the world's
 * objects, so state changed after a handler is built still counts at its next
 * ScheduleNotifications. A queued notification has not reached the platform yet; the manager
 * decides on that when OnBackground is called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Random.h"
#include "Platform/Engine/LogType.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentTestSupport.h"
#include "Quillmoor/Items/ChestAggregate.h"
#include "Quillmoor/Items/SpawnerAggregate.h"
#include "Quillmoor/Messaging/HandlerTestSupport.h"
#include "Quillmoor/Messaging/Handlers/ChestReadyForOpeningNotificationHandler.h"
#include "Quillmoor/Messaging/Handlers/EnergyFullNotificationHandler.h"
#include "Quillmoor/Messaging/Handlers/RetentionNotificationsHandler.h"
#include "Quillmoor/Messaging/Handlers/SpawnerReadyNotificationsHandler.h"
#include "Quillmoor/Messaging/Handlers/TimeTaskNotificationHandler.h"
#include "Quillmoor/Messaging/LocalNotificationsGeneralConfig.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Messaging {
namespace {

using Tarnwick::Common::Option;
using ::testing::ElementsAre;
using Testing::HandlerWorld;
using ::testing::Pair;

// Starts with no time, so a handler can first be run without a known first session and then again
// once a test assigns start.
class FirstSession final : public IFirstSessionStartTimeProvider {
public:
    [[nodiscard]] Option<Platform::DateTime> GetFirstSessionStartTime() const override { return start; }
    Option<Platform::DateTime> start;
};

class SeededRandom final : public IRandomSource {
public:
    [[nodiscard]] int Next(int maxExclusive) override { return generator_.Next(maxExclusive); }

private:
    // The fixed seed makes the thousand picks of the distribution test the same on each run.
    Platform::Random generator_{20260601};
};

class HandlerTest : public Platform::Testing::EngineFixture {
protected:
    // Passes the constructor arguments that the handlers have in common and appends the handler's
    // own dependencies after them. A test that needs another HandlerWorld or another random source
    // has to build its handler directly. The extras are taken by value, so moving them on leaves
    // the caller's shared pointers intact.
    template <class THandler, class... TMore>
    std::unique_ptr<THandler> Make(TMore... more) {
        return std::make_unique<THandler>(world_.localization, world_.controller, world_.Messages(),
                                          world_.filter, world_.Rows(), world_.random, std::move(more)...);
    }
    // Reads the clock at each call. Tests call it again after scheduling and compare for exact
    // equality, which holds only while the clock stands still in between.
    [[nodiscard]] Platform::DateTime LocalIn(double minutes) const {
        return Platform::DateTime::Now().AddMinutes(minutes);
    }
    // Counterpart of LocalIn for chest and shipment ends, which are given in UTC and expected back
    // on the local clock.
    [[nodiscard]] static Platform::DateTime UtcIn(double minutes) {
        return Platform::DateTime::UtcNow().AddMinutes(minutes);
    }
    // Adds up exceptions and errors, so a test need not know by which of the two a handler
    // reports. The const_cast lets this helper stay const although it goes through Logs().
    [[nodiscard]] int Errors(const std::string& text) const {
        auto& logs = const_cast<HandlerTest*>(this)->Logs();
        return logs.Count(Platform::Engine::LogType::Exception, text) +
               logs.Count(Platform::Engine::LogType::Error, text);
    }

    // Uses the default time zone offset. Tests that loop over offsets build their own world in
    // each round, which also gives them an empty queue to start from.
    HandlerWorld world_;
};

// The first pass relies on the energy the world starts with, which must leave nothing to refill.
// With 45 the same handler finds a refill that ends 10 minutes from now and queues one
// notification for that moment.
TEST_F(HandlerTest, FullEnergyOnlyBelowTheMaximumAtTheTimeItRefills) {
    world_.Configure("FullEnergy");
    const auto handler = Make<EnergyFullNotificationHandler>(world_.energy, world_.time);

    handler->ScheduleNotifications(*world_.manager);
    EXPECT_TRUE(world_.Queued().empty());
    world_.energy->energy = 45;
    handler->ScheduleNotifications(*world_.manager);

    EXPECT_THAT(world_.Queued(), ElementsAre(Pair("FullEnergy title", LocalIn(10))));
}

// The ends are stored with the later one first, 45 before 30, so taking the first chest instead of
// the earliest would fail. At an offset of nine hours a UTC end passed on unconverted would be
// nine hours off, which the round at offset zero could not show.
TEST_F(HandlerTest, OneChestNotificationAtTheEarliestEndOnTheLocalClockInAnyTimeZone) {
    for (const double offsetHours : {0.0, 9.0}) {
        HandlerWorld world(Platform::TimeSpan::FromHours(offsetHours));
        world.Configure("ChestOpen");
        world.board->chestEnds = {UtcIn(45), UtcIn(30)};
        ChestReadyForOpeningNotificationHandler handler(
            world.localization, world.controller, world.Messages(), world.filter, world.Rows(), world.random,
            std::make_shared<Items::ChestAggregate>(world.board));

        handler.ScheduleNotifications(*world.manager);

        // An assertion rather than an expectation, because front() on an empty queue would be
        // undefined behaviour.
        ASSERT_EQ(world.Queued().size(), 1U) << offsetHours;
        const auto delivery = world.Queued().front().second;
        EXPECT_EQ(delivery.Ticks(), LocalIn(30).Ticks()) << offsetHours;
        // Ticks carry no kind, so a time with the right number but still marked as UTC would pass
        // the check above.
        EXPECT_EQ(delivery.Kind(), Platform::DateTimeKind::Local);
    }
}

// All three types have a row and a message, so the recharging state alone decides that Bucket is
// queued and the other two are not.
TEST_F(HandlerTest, OnlyTheRechargingSpawnerTypeGetsItsNotification) {
    for (const char* type : {"ToolBox", "Bucket", "Plant"}) {
        world_.Configure(std::string("SpawnerReady:") + type);
    }
    const auto general = std::make_shared<LocalNotificationsGeneralConfig>(
        std::vector<std::string>{"ToolBox", "Bucket", "Plant"}, std::vector<int32_t>{});
    // Spawner times are given on the local clock, unlike chest ends, and must come out unchanged.
    world_.board->recharging["Bucket"] = LocalIn(7);
    const auto handler = Make<SpawnerReadyNotificationsHandler>(
        std::make_shared<Items::SpawnerAggregate>(world_.board), general);

    handler->ScheduleNotifications(*world_.manager);

    EXPECT_THAT(world_.Queued(), ElementsAre(Pair("SpawnerReady:Bucket title", LocalIn(7))));
}

// An entry without a time means the type is recharging but has no wait left. The handler still
// queues it, with the minimum date as its delivery time, and leaves the dropping to the manager.
// The test therefore looks at the queue first and at the platform afterwards.
TEST_F(HandlerTest, ARechargingTypeWithNoWaitLeftIsDroppedByTheManagerAsAlreadyDue) {
    world_.Configure("SpawnerReady:ToolBox");
    world_.board->recharging["ToolBox"] = std::nullopt;
    const auto handler = Make<SpawnerReadyNotificationsHandler>(
        std::make_shared<Items::SpawnerAggregate>(world_.board),
        std::make_shared<LocalNotificationsGeneralConfig>(std::vector<std::string>{"ToolBox"},
                                                          std::vector<int32_t>{}));

    handler->ScheduleNotifications(*world_.manager);
    ASSERT_EQ(world_.Queued().size(), 1U);
    EXPECT_EQ(world_.Queued().front().second.Ticks(), Platform::DateTime::MinValue().Ticks());
    // Going to the background is the step that would hand the queue to the platform; the minimum
    // date lies in the past, so nothing may arrive there.
    world_.manager->OnBackground();

    EXPECT_TRUE(world_.platform->scheduled.empty());
}

// Unlike chests, which share one notification, each shipment under way gets its own. TrainA and
// TrainB left 10 minutes ago and end in 20 and 50 minutes, which gives two entries with the same
// title. TrainC is not in delivery, has no times and adds none.
TEST_F(HandlerTest, EveryShipmentInDeliveryGetsOneAtItsOwnEndOnTheLocalClockInAnyTimeZone) {
    using namespace Gameplay::Tasks::Testing;
    for (const double offsetHours : {0.0, 9.0}) {
        HandlerWorld world(Platform::TimeSpan::FromHours(offsetHours));
        world.Configure("ShipmentArrive");
        const int64_t start = UtcIn(-10).Ticks();
        ShipmentWorld shipments(ShipmentSave({ShipmentJson("TrainA", 0, true, start, UtcIn(20).Ticks()),
                                              ShipmentJson("TrainB", 1, true, start, UtcIn(50).Ticks()),
                                              ShipmentJson("TrainC", 1, false)}));
        TimeTaskNotificationHandler handler(world.localization, world.controller, world.Messages(),
                                            world.filter, world.Rows(), world.random, shipments.aggregate);

        handler.ScheduleNotifications(*world.manager);

        EXPECT_THAT(world.Queued(), ElementsAre(Pair("ShipmentArrive title", LocalIn(20)),
                                                Pair("ShipmentArrive title", LocalIn(50))))
            << offsetHours;
    }
}

// The first session lies 30 hours back. The 24-hour reminder was due 6 hours ago and is left out,
// while the 72-hour one is still 72 - 30 = 42 hours ahead.
TEST_F(HandlerTest, RetentionRemindersStillAheadOfTheFirstSessionOnly) {
    world_.Configure("Retention:24h");
    world_.Configure("Retention:72h");
    const auto first = std::make_shared<FirstSession>();
    const auto general = std::make_shared<LocalNotificationsGeneralConfig>(std::vector<std::string>{},
                                                                           std::vector<int32_t>{24, 72});
    const auto handler = Make<RetentionNotificationsHandler>(first, world_.time, general);

    handler->ScheduleNotifications(*world_.manager);
    EXPECT_TRUE(world_.Queued().empty()) << "no first session known";
    // The handler holds this same provider, so the new start takes effect without building another
    // handler.
    first->start = UtcIn(-30 * 60);
    handler->ScheduleNotifications(*world_.manager);

    EXPECT_THAT(world_.Queued(), ElementsAre(Pair("Retention:72h title", LocalIn(42 * 60))));
}

// Configure supplies one enabled message, and a disabled and a second enabled one are added by
// hand. With two candidates each should get about 500 of 1000 picks; the bounds of 400 and 600 lie
// more than six standard deviations (about 16 picks each) away from that.
TEST_F(HandlerTest, EnabledMessagesArePickedAboutEquallyAndADisabledOneNever) {
    world_.Configure("FullEnergy");
    world_.messages.emplace_back("FullEnergy", std::make_shared<LocalizedNotificationConfigAttribute>(
                                                   false, "FullEnergy/Off", "FullEnergy/Body"));
    world_.messages.emplace_back("FullEnergy", std::make_shared<LocalizedNotificationConfigAttribute>(
                                                   true, "FullEnergy/Other", "FullEnergy/Body"));
    world_.localization->terms["FullEnergy/Off"] = "off";
    world_.localization->terms["FullEnergy/Other"] = "other";
    world_.energy->energy = 40;
    const auto random = std::make_shared<SeededRandom>();
    // Built directly because Make would pass world_.random in place of the seeded source.
    EnergyFullNotificationHandler handler(world_.localization, world_.controller, world_.Messages(),
                                          world_.filter, world_.Rows(), random, world_.energy, world_.time);

    std::map<std::string, int> picks;
    for (int pass = 0; pass < 1000; ++pass) {
        handler.ScheduleNotifications(*world_.manager);
        picks[world_.Queued().back().first] += 1;
        // Empties the queue after each pass, so that back() in the next one can only be that
        // pass's pick.
        world_.manager->CancelAllNotifications();
    }

    // Uses count because operator[] would insert the missing key.
    EXPECT_EQ(picks.count("off"), 0U);
    EXPECT_GT(picks["FullEnergy title"], 400);
    EXPECT_LT(picks["FullEnergy title"], 600);
    // The two enabled titles must account for all passes, which rules out any further title.
    EXPECT_EQ(picks["FullEnergy title"] + picks["other"], 1000);
}

// The row is added by hand, since Configure would also bring an enabled message and the lookup
// would then succeed. A disabled message counts as none: the failed lookup and the handler that
// needed its result each log one error, and nothing is queued.
TEST_F(HandlerTest, OnlyADisabledMessageLogsBothMessageErrorsAndSchedulesNothing) {
    world_.rows.emplace_back("FullEnergy", nullptr);
    world_.messages.emplace_back("FullEnergy", std::make_shared<LocalizedNotificationConfigAttribute>(
                                                   false, "FullEnergy/Title", "FullEnergy/Body"));
    world_.energy->energy = 40;
    const auto handler = Make<EnergyFullNotificationHandler>(world_.energy, world_.time);

    handler->ScheduleNotifications(*world_.manager);

    EXPECT_TRUE(world_.Queued().empty());
    EXPECT_EQ(Errors("Couldn't find any message configurations with identifier: 'FullEnergy'"), 1);
    EXPECT_EQ(Errors("Failed to get a notification messageConfig with identifier: FullEnergy"), 1);
}

// Configure stores the title term, so it has to be erased afterwards. The constraint is disabled
// and cannot hold the notification back; it is there so that the logged row has a nested object to
// show.
TEST_F(HandlerTest, AMissingTitleLogsTheThreeLineErrorWithTheRow) {
    world_.Configure("FullEnergy", std::make_shared<EnergyConstraintConfigAttribute>(false, 3));
    world_.localization->terms.erase("FullEnergy/Title");
    world_.energy->energy = 40;
    const auto handler = Make<EnergyFullNotificationHandler>(world_.energy, world_.time);

    handler->ScheduleNotifications(*world_.manager);

    EXPECT_TRUE(world_.Queued().empty());
    // Pins the exact text, including line breaks and the two-space indentation of the row. The
    // values false and 3 are those given to the constraint above.
    EXPECT_EQ(Errors("Failed to get localizations for notification.\nnotificationIdentifier: FullEnergy\n"
                     "notificationConfig:{\n  \"Identifier\": \"FullEnergy\",\n  \"EnergyConstraint\": {\n"
                     "    \"IsEnabled\": false,\n    \"MinEnergy\": 3\n  }\n}"),
              1);
}

// ToolBox recharges but has no row, and it stands before Bucket in the list. Its failure is logged
// once and must not end the loop, or Bucket would never be queued.
TEST_F(HandlerTest, AMissingRowIsLoggedAndTheOtherContextsStillRun) {
    world_.Configure("SpawnerReady:Bucket");
    world_.board->recharging["ToolBox"] = LocalIn(3);
    world_.board->recharging["Bucket"] = LocalIn(4);
    const auto handler = Make<SpawnerReadyNotificationsHandler>(
        std::make_shared<Items::SpawnerAggregate>(world_.board),
        std::make_shared<LocalNotificationsGeneralConfig>(std::vector<std::string>{"ToolBox", "Bucket"},
                                                          std::vector<int32_t>{}));

    handler->ScheduleNotifications(*world_.manager);

    EXPECT_EQ(Errors("Failed to create a notification with identifier: SpawnerReady:ToolBox"), 1);
    EXPECT_THAT(world_.Queued(), ElementsAre(Pair("SpawnerReady:Bucket title", LocalIn(4))));
}

// ToolBox has a row, a message and a running recharge, so the enabled constraint is what stops it:
// it asks for 10 energy and the player has 4.
TEST_F(HandlerTest, TheEnergyFilterVetoesASpawnerRowTheEnergyCannotMeet) {
    world_.Configure("SpawnerReady:ToolBox", std::make_shared<EnergyConstraintConfigAttribute>(true, 10));
    world_.board->recharging["ToolBox"] = LocalIn(5);
    world_.energy->energy = 4;
    const auto handler = Make<SpawnerReadyNotificationsHandler>(
        std::make_shared<Items::SpawnerAggregate>(world_.board),
        std::make_shared<LocalNotificationsGeneralConfig>(std::vector<std::string>{"ToolBox"},
                                                          std::vector<int32_t>{}));

    handler->ScheduleNotifications(*world_.manager);

    EXPECT_TRUE(world_.Queued().empty());
}

// Initialize adds the handler to the controller and Dispose takes it out again. The second Dispose
// must do no harm, so an owner may dispose of a handler that is already disposed of.
TEST_F(HandlerTest, AHandlerIsRegisteredFromItsInitialisationUntilItsDisposal) {
    world_.Configure("FullEnergy");
    auto handler = Make<EnergyFullNotificationHandler>(world_.energy, world_.time);

    handler->Initialize();
    EXPECT_THAT(world_.controller->handlers, ElementsAre(handler.get()));
    handler->Dispose();
    handler->Dispose();
    EXPECT_TRUE(world_.controller->handlers.empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Messaging
