/*
 * Checks how the five notification handlers live and die with a game context while the controller
 * they register with lives on. A helper builds a container from a shared world of fakes, installs
 * the handlers, starts them through a kernel and disposes them when it goes out of scope. The
 * first test runs the handlers by hand against the manager's queue and then repeats the set-up to
 * look for leftovers. The second uses the real controller to show that one failing handler does
 * not stop the rest.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/Kernel.h"
#include "Platform/Engine/LogType.h"
#include "Quillmoor/FirebaseCloudMessaging/IFirebaseCloudMessagingController.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentTestSupport.h"
#include "Quillmoor/Items/ChestAggregate.h"
#include "Quillmoor/Items/SpawnerAggregate.h"
#include "Quillmoor/Messaging/GameNotificationsInstaller.h"
#include "Quillmoor/Messaging/HandlerTestSupport.h"
#include "Quillmoor/Messaging/IFirstSessionStartTimeProvider.h"
#include "Quillmoor/Messaging/LocalNotificationsGeneralConfig.h"
#include "Quillmoor/Messaging/NotificationController.h"
#include "Quillmoor/PlayerLoop/IUpdateEngineEventMediator.h"
#include "Quillmoor/UI/Core/UIAnalyticsController.h"
#include "Support/EngineFixture.h"
#include "Support/RecordingAnalytics.h"

namespace Tarnwick::Quillmoor::Messaging {
namespace {

using Tarnwick::Common::Option;
using Testing::HandlerWorld;

// Worked out afresh on each call as one hour ago, so a point 24 hours after the session start
// still lies 23 hours ahead.
class FirstSession final : public IFirstSessionStartTimeProvider {
public:
    [[nodiscard]] Option<Platform::DateTime> GetFirstSessionStartTime() const override {
        return Platform::DateTime::UtcNow().AddHours(-1);
    }
};

// A game context holding only the five handlers and what they read, over one registry that outlives it.
class HandlersContext {
public:
    explicit HandlersContext(HandlerWorld& world, std::shared_ptr<INotificationController> controller)
        : container_(Platform::Di::Container::Create()) {
        using Gameplay::Tasks::Testing::ShipmentWorld;
        auto& c = *container_;
        c.Bind<Localization::ILocalizationController>().FromInstance(world.localization);
        // The controller comes from outside and outlives this context, which lets a test see what
        // remains registered after the context has ended.
        c.Bind<INotificationController>().FromInstance(std::move(controller));
        c.Bind<ILocalNotificationsMessagesConfig>().FromInstance(world.Messages());
        c.Bind<INotificationSchedulingFilter>().FromInstance(world.filter);
        c.Bind<ILocalNotificationsConfig>().FromInstance(world.Rows());
        c.Bind<IRandomSource>().FromInstance(world.random);
        c.Bind<PlayerResources::IEnergyController>().FromInstance(world.energy);
        c.Bind<Tarnwick::Time::ITimeController>().FromInstance(world.time);
        c.Bind<Items::ChestAggregate>().FromInstance(std::make_shared<Items::ChestAggregate>(world.board));
        c.Bind<Items::SpawnerAggregate>().FromInstance(
            std::make_shared<Items::SpawnerAggregate>(world.board));
        c.Bind<Gameplay::Tasks::TimeTaskAggregate>().FromInstance(shipments_.aggregate);
        c.Bind<IFirstSessionStartTimeProvider>().FromInstance(std::make_shared<FirstSession>());
        // These values must fit the identifiers that the tests configure: "ToolBox" goes with
        // "SpawnerReady:ToolBox" and 24 with "Retention:24h".
        c.Bind<ILocalNotificationsGeneralConfig>().FromInstance(
            std::make_shared<LocalNotificationsGeneralConfig>(std::vector<std::string>{"ToolBox"},
                                                              std::vector<int32_t>{24}));
        // Comes after the bindings the handlers read and before the kernel is made and
        // initialised. The handlers have registered by the time this constructor returns.
        c.Install<GameNotificationsInstaller>();
        kernel_ = std::make_unique<Platform::Di::Kernel>(c);
        kernel_->Initialize();
    }
    // Disposing takes the handlers off the controller while they still exist. Without it the
    // controller, which lives longer, would keep pointers to destroyed objects.
    ~HandlersContext() { kernel_->Dispose(); }
    HandlersContext(const HandlersContext&) = delete;
    HandlersContext& operator=(const HandlersContext&) = delete;

private:
    // Members are destroyed from the bottom up, so the kernel goes first, then the container, and
    // the shipment data that the bound aggregate came from goes last.
    Gameplay::Tasks::Testing::ShipmentWorld shipments_;
    std::shared_ptr<Platform::Di::Container> container_;
    std::unique_ptr<Platform::Di::Kernel> kernel_;
};

class HandlersLifecycleTest : public Platform::Testing::EngineFixture {
protected:
    HandlerWorld world_;
};

TEST_F(HandlersLifecycleTest, TheFiveRegisterInBindingOrderAndLeaveWithTheirContext) {
    // Gives all five handlers a message, so a title missing from the result is due to the state of
    // the world and not to the configuration.
    for (const char* id :
         {"FullEnergy", "ChestOpen", "SpawnerReady:ToolBox", "ShipmentArrive", "Retention:24h"}) {
        world_.Configure(id);
    }
    world_.energy->energy = 40;
    world_.board->chestEnds = {Platform::DateTime::UtcNow().AddMinutes(30)};
    // Recharge ends are given in local time, unlike the chest ends above, which are in UTC.
    world_.board->recharging["ToolBox"] = Platform::DateTime::Now().AddMinutes(20);
    {
        // The inner block ends this context before the test does, so that the empty controller can
        // be checked afterwards.
        HandlersContext first(world_, world_.controller);
        ASSERT_EQ(world_.controller->handlers.size(), 5U);
        for (auto* handler : world_.controller->handlers) {
            handler->ScheduleNotifications(*world_.manager);
        }
        std::vector<std::string> titles;
        for (const auto& [title, time] : world_.Queued()) {
            titles.push_back(title);
        }
        // Five handlers give four entries, as the test sets up no shipment. The chest is due in 30
        // minutes and the spawner in 20, yet the chest stands first, so the order is that of
        // registration and not of delivery.
        EXPECT_THAT(titles, ::testing::ElementsAre("FullEnergy title", "ChestOpen title",
                                                   "SpawnerReady:ToolBox title", "Retention:24h title"));
    }
    EXPECT_TRUE(world_.controller->handlers.empty());

    // A second context on the same controller must give five again; handlers left over from the
    // first would push the count higher.
    HandlersContext second(world_, world_.controller);
    EXPECT_EQ(world_.controller->handlers.size(), 5U);
}

class ThrowingHandler final : public INotificationHandler {
public:
    // Throws before touching the manager, so it adds nothing to the queue.
    void ScheduleNotifications(IGameNotificationsManager&) override {
        throw std::runtime_error("handler broke");
    }
};

class FakeUpdates final : public PlayerLoop::IUpdateEngineEventMediator {
public:
    Platform::Event<>& OnUpdate() override { return update; }
    Platform::Event<> update;
};

class NoCloudMessaging final : public FirebaseCloudMessaging::IFirebaseCloudMessagingController {
public:
    [[nodiscard]] Option<std::string> GetToken() const override { return {}; }
    Platform::Async::Task<> Register(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] bool IsRegistered() const override { return false; }
};

TEST_F(HandlersLifecycleTest, AThrowingHandlerLeavesTheOthersScheduled) {
    world_.Configure("FullEnergy");
    world_.Configure("ChestOpen");
    world_.energy->energy = 40;
    world_.board->chestEnds = {Platform::DateTime::UtcNow().AddMinutes(30)};
    // The real controller takes the place of the world's fake one, but works on the world's own
    // manager and platform, so the results can be read from there.
    const auto controller = std::make_shared<NotificationController>(
        world_.manager, std::make_shared<FakeUpdates>(), std::make_shared<NoCloudMessaging>(),
        std::make_shared<UI::UIAnalyticsController>(
            std::make_shared<Quillmoor::Testing::RecordingAnalytics>()),
        world_.platform);
    ThrowingHandler broken;
    // Registered before the context adds its five handlers, so the failure comes first and every
    // handler that should survive it is still to run.
    controller->RegisterNotificationHandler(broken);
    // Declared after the controller and therefore destroyed before it, so the handlers can
    // unregister while the controller is still there.
    HandlersContext context(world_, controller);

    controller->ScheduleNotifications();

    // Only FullEnergy and ChestOpen have messages configured, which gives two. They are read from
    // the platform because the controller sends the manager to the background after the handlers,
    // and that hands the queue over.
    EXPECT_EQ(world_.platform->scheduled.size(), 2U);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "handler broke"), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Messaging
