/*
 * Covers declaring, subscribing to, firing and binding signals, within one container and between a
 * parent and its child. The fixture prepares the parent context, and tests that need a second one
 * derive it with CreateSubContainer and usually run ResolveRoots before firing. Handlers capture
 * locals of the test by reference and write into them, and the expectations read those locals
 * straight after a firing, with no frame or queue in between. Subscription handles stay in named
 * variables for as long as the firings being checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/Kernel.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"

namespace {

using Platform::Subscription;
using Platform::Di::Container;
using Platform::Di::Kernel;
using Platform::Di::SignalBus;
using Platform::Di::SignalException;

struct PlaySoundSignal {
    int soundType = 0;
    float weight = 1;
};
struct OnPause {};
struct NeverDeclared {};

// An application context with its bus, and helpers to build the game context under it.
class SignalBusTest : public testing::Test {
protected:
    // One signal is declared before the installer and one after it, so both orders are in use
    // whenever the fixture is set up. The bus is resolved last, once the roots of the container
    // exist.
    void SetUp() override {
        app = Container::Create();
        app->DeclareSignal<OnPause>();  // declared before the bus exists, as installers may
        app->Install<Platform::Di::SignalBusInstaller>();
        app->DeclareSignal<PlaySoundSignal>();
        app->ResolveRoots();
        appBus = app->Resolve<SignalBus>();
    }

    std::shared_ptr<Container> app;
    std::shared_ptr<SignalBus> appBus;
};

TEST_F(SignalBusTest, FireDeliversToSubscribersInOrderAtOnce) {
    std::vector<std::string> heard;
    auto first = appBus->Subscribe<PlaySoundSignal>(
        [&](const PlaySoundSignal& s) { heard.push_back("first " + std::to_string(s.soundType)); });
    // A handler may leave out the signal parameter, and it still takes its place in subscription
    // order.
    auto second = appBus->Subscribe<PlaySoundSignal>([&] { heard.push_back("second"); });

    appBus->Fire(PlaySoundSignal{6, 1});
    EXPECT_EQ(heard, (std::vector<std::string>{"first 6", "second"}));
}

TEST_F(SignalBusTest, FireOfAnUndeclaredSignalThrowsButTryFireDoesNot) {
    EXPECT_THROW(appBus->Fire<NeverDeclared>(), SignalException);
    EXPECT_THROW((void)appBus->Subscribe<NeverDeclared>([] {}), SignalException);
    EXPECT_FALSE(appBus->TryFire<NeverDeclared>());
    // TryFire reports whether the signal is declared, not whether anyone heard it: OnPause has no
    // subscriber here and the result is still true.
    EXPECT_TRUE(appBus->TryFire<OnPause>());
    EXPECT_FALSE(appBus->IsSignalDeclared<NeverDeclared>());
}

TEST_F(SignalBusTest, DeclaringASignalTwiceInOneContainerIsAnError) {
    EXPECT_THROW(app->DeclareSignal<OnPause>(), SignalException);
    auto child = app->CreateSubContainer();
    EXPECT_NO_THROW(child->DeclareSignal<OnPause>());  // a child may declare its own
}

TEST_F(SignalBusTest, DisposingASubscriptionStopsDeliveryAndSubscribersAddedMidDeliveryWaitForTheNext) {
    int early = 0;
    int late = 0;
    // Declared before the handler that captures it by reference, because that handler assigns it
    // during a firing.
    Subscription lateSubscription;
    Subscription earlySubscription = appBus->Subscribe<OnPause>([&] {
        ++early;
        // The empty handle is inactive, so the first firing adds the late subscriber. The second
        // finds it active and adds no other, which keeps the counts at one per firing.
        if (!lateSubscription.IsActive()) {
            lateSubscription = appBus->Subscribe<OnPause>([&] { ++late; });
        }
    });
    appBus->Fire<OnPause>();
    EXPECT_EQ(late, 0);
    appBus->Fire<OnPause>();
    EXPECT_EQ(late, 1);

    // After two firings early is 2 and late is 1. With the early subscriber gone, the third firing
    // raises only late, to 2.
    SignalBus::Unsubscribe(earlySubscription);
    appBus->Fire<OnPause>();
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 2);
}

TEST_F(SignalBusTest, ParentSignalsAreFiredAndHeardAcrossContexts) {
    auto game = app->CreateSubContainer();
    game->ResolveRoots();
    auto gameBus = game->Resolve<SignalBus>();
    ASSERT_NE(gameBus, appBus);  // each context has its own bus

    int inApp = 0;
    int inGame = 0;
    // PlaySoundSignal is declared only in the parent, yet the child's bus accepts both a
    // subscription and a firing for it. Each of the two firings reaches both handlers, whichever
    // bus it starts from, hence 2 and 2.
    auto appSubscription = appBus->Subscribe<PlaySoundSignal>([&] { ++inApp; });
    auto gameSubscription = gameBus->Subscribe<PlaySoundSignal>([&] { ++inGame; });
    gameBus->Fire(PlaySoundSignal{});
    appBus->Fire(PlaySoundSignal{});
    EXPECT_EQ(inApp, 2);
    EXPECT_EQ(inGame, 2);
}

TEST_F(SignalBusTest, DisposingAChildContextEndsItsSubscriptionsToParentSignals) {
    auto game = app->CreateSubContainer();
    game->ResolveRoots();
    // The kernel drives the child context's lifetime. Its Dispose is what must end the detached
    // subscription below, since no handle is left to do it.
    Kernel gameKernel(*game);
    gameKernel.Initialize();
    int inGame = 0;
    int inApp = 0;
    auto forgotten = game->Resolve<SignalBus>()->Subscribe<OnPause>([&] { ++inGame; });
    forgotten.Detach();  // a subscriber that never unsubscribes
    // Subscribed through the parent's bus, so it has to survive the child's disposal. It shows
    // that the firing still happens and that only the child's handler is gone.
    auto kept = appBus->Subscribe<OnPause>([&] { ++inApp; });

    gameKernel.Dispose();
    appBus->Fire<OnPause>();
    EXPECT_EQ(inGame, 0);
    EXPECT_EQ(inApp, 1);
}

TEST_F(SignalBusTest, AThrowingSubscriberEndsTheDeliveryAndReachesTheFirer) {
    int after = 0;
    auto failing = appBus->Subscribe<OnPause>([] { throw std::runtime_error("handler failed"); });
    // Subscribed after the failing handler on purpose: delivery follows subscription order, so a
    // count of 0 shows that the exception cut the delivery short.
    auto later = appBus->Subscribe<OnPause>([&] { ++after; });
    EXPECT_THROW(appBus->Fire<OnPause>(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

// Target for bound signals that leaves a trace of which instance ran. It writes to a vector it
// does not own, so that vector must outlive every command.
class SaveCommand {
public:
    explicit SaveCommand(std::vector<int>* executed, int number) : executed_(executed), number_(number) {}
    void Execute() { executed_->push_back(number_); }
    // Packs instance and payload into one number: command 3 receiving sound type 7 records 3 * 100
    // + 7 = 307.
    void Play(const PlaySoundSignal& signal) { executed_->push_back(number_ * 100 + signal.soundType); }

private:
    std::vector<int>* executed_;
    int number_;
};

TEST_F(SignalBusTest, FromResolveBindingsResolveTheirTargetAtEachFiring) {
    std::vector<int> executed;
    int made = 0;
    auto game = app->CreateSubContainer();
    // The factory numbers its products, so made counts resolutions and the recorded values tell
    // the instances apart.
    game->Bind<SaveCommand>().FromMethod([&] { return std::make_shared<SaveCommand>(&executed, ++made); });
    game->BindSignal<OnPause>().ToMethod(&SaveCommand::Execute).FromResolve();
    game->BindSignal<PlaySoundSignal>().ToMethod(&SaveCommand::Play).FromResolve();
    EXPECT_EQ(made, 0);
    game->ResolveRoots();
    EXPECT_EQ(made, 0);  // nothing is resolved before a firing

    // Each firing resolves a new command: the two pauses record 1 and 2, and the sound is played
    // by the third command as 307.
    appBus->Fire<OnPause>();
    appBus->Fire<OnPause>();
    appBus->Fire(PlaySoundSignal{7, 1});
    EXPECT_EQ(executed, (std::vector<int>{1, 2, 307}));
}

TEST_F(SignalBusTest, SignalBindingFormsAndTheirEnd) {
    std::vector<int> executed;
    std::vector<std::string> heard;
    auto game = app->CreateSubContainer();
    game->Bind<SaveCommand>().FromInstance(std::make_shared<SaveCommand>(&executed, 1));
    game->Bind<SaveCommand>().FromInstance(std::make_shared<SaveCommand>(&executed, 2));
    // FromResolveAll calls the method on each bound instance in binding order, which gives 1 and
    // then 2 from a single firing.
    game->BindSignal<OnPause>().ToMethod(&SaveCommand::Execute).FromResolveAll();
    game->BindSignal<PlaySoundSignal>().ToMethod(
        [&](const PlaySoundSignal& s) { heard.push_back("sound " + std::to_string(s.soundType)); });
    // Naming the type makes the binding resolve a SaveCommand and pass it to the function, in
    // place of the signal.
    game->BindSignal<PlaySoundSignal>().ToMethod<SaveCommand>(
        [&](SaveCommand&) { heard.push_back("resolved"); });
    game->ResolveRoots();
    Kernel kernel(*game);
    kernel.Initialize();

    appBus->Fire<OnPause>();
    EXPECT_EQ(executed, (std::vector<int>{1, 2}));
    // The second binding resolves one SaveCommand and there are two: the firing reports that.
    EXPECT_THROW(appBus->Fire(PlaySoundSignal{3, 1}), Platform::Di::ResolveException);
    // The plain binding was made first and had already run when the second one failed to resolve,
    // so its entry remains and "resolved" is absent.
    EXPECT_EQ(heard, (std::vector<std::string>{"sound 3"}));

    kernel.Dispose();
    // Both records are emptied first, so anything found in them afterwards could only come from a
    // binding that outlived the disposal.
    heard.clear();
    executed.clear();
    appBus->Fire<OnPause>();
    appBus->Fire(PlaySoundSignal{4, 1});
    EXPECT_TRUE(executed.empty());
    EXPECT_TRUE(heard.empty());
}

TEST_F(SignalBusTest, BindingAnUndeclaredSignalFailsWhenTheContextIsBuilt) {
    auto game = app->CreateSubContainer();
    // Binding does not check the declaration yet; the error surfaces when ResolveRoots builds the
    // context.
    game->BindSignal<NeverDeclared>().ToMethod([] {});
    EXPECT_THROW(game->ResolveRoots(), SignalException);
}

TEST_F(SignalBusTest, BusDeclaresInItsOwnContainer) {
    auto game = app->CreateSubContainer();
    auto gameBus = game->Resolve<SignalBus>();
    // The declaration goes into the child's container. Children see what their parents declare but
    // not the reverse, so the parent's bus still does not know the signal.
    gameBus->DeclareSignal<NeverDeclared>();
    EXPECT_TRUE(gameBus->TryFire<NeverDeclared>());
    EXPECT_FALSE(appBus->TryFire<NeverDeclared>());
}

}  // namespace
