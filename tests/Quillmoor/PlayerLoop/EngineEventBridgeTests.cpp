/*
 * Checks how engine callbacks travel to game code: the mediator exposes them as events, and the
 * proxy turns pause, focus, destroy and quit into signals on the bus. EngineEventBridge builds the
 * real bindings in a context and injects engine events or runs frames. SignalProxy leaves the
 * engine out and invokes a fake mediator's events directly. SignalLog serves both by collecting
 * signal names in firing order, so it has to subscribe before the events are raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Di/SignalException.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/HideFlags.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/SceneManager.h"
#include "Quillmoor/PlayerLoop/EngineEventMediator.h"
#include "Quillmoor/PlayerLoop/EngineEventToSignalProxy.h"
#include "Quillmoor/PlayerLoop/PlayerLoopInstaller.h"
#include "Quillmoor/PlayerLoop/Signals/ApplicationFocusGained.h"
#include "Quillmoor/PlayerLoop/Signals/ApplicationFocusLost.h"
#include "Quillmoor/PlayerLoop/Signals/OnDestroy.h"
#include "Quillmoor/PlayerLoop/Signals/OnPause.h"
#include "Quillmoor/PlayerLoop/Signals/OnQuit.h"
#include "Quillmoor/PlayerLoop/Signals/OnResume.h"
#include "Quillmoor/Root/ContextObject.h"
#include "Support/EngineFixture.h"

namespace {

using Platform::Di::Container;
using Platform::Di::SignalBus;
using Platform::Engine::ApplicationEvents;
using Platform::Engine::LogType;
using namespace Tarnwick::Quillmoor::PlayerLoop;
using Tarnwick::Quillmoor::Root::ContextObject;

// The bridge as the application context has it: a signal bus and the player-loop bindings.
std::shared_ptr<ContextObject> BuildBridgeContext() {
    // The signal bus is installed ahead of the player-loop bindings that work with it. The empty
    // second argument means the context has no parent, unlike the child contexts built further
    // down.
    return ContextObject::CreateAndInitializeWithMethod(
        [](Container& container) {
            container.Install<Platform::Di::SignalBusInstaller>();
            container.Install<PlayerLoopInstaller>();
        },
        {});
}

// Records the six signals in the order they fire.
class SignalLog {
public:
    explicit SignalLog(SignalBus& bus) {
        Listen<Signals::OnPause>(bus, "OnPause");
        Listen<Signals::OnResume>(bus, "OnResume");
        Listen<Signals::ApplicationFocusGained>(bus, "ApplicationFocusGained");
        Listen<Signals::ApplicationFocusLost>(bus, "ApplicationFocusLost");
        Listen<Signals::OnDestroy>(bus, "OnDestroy");
        Listen<Signals::OnQuit>(bus, "OnQuit");
    }
    std::vector<std::string> fired;

private:
    template <class T>
    void Listen(SignalBus& bus, std::string name) {
        // The callback captures this and its own copy of the name. The log must therefore stay at
        // one address while subscribed, though the caller's string may go away.
        subscriptions_.push_back(bus.Subscribe<T>([this, name] { fired.push_back(name); }));
    }
    // Declared after fired and so destroyed before it, which keeps the subscriptions from
    // outliving the vector their callbacks write to.
    std::vector<Platform::Subscription> subscriptions_;
};

class EngineEventBridge : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        context_ = BuildBridgeContext();
    }
    // Undoes SetUp in reverse: the context goes while the engine fixture is still up. Scene
    // registrations are static state, so they are cleared to keep a scene from leaking into the
    // next test.
    void TearDown() override {
        context_.reset();
        Platform::Engine::SceneManager::ClearRegistrations();
        EngineFixture::TearDown();
    }

    std::shared_ptr<ContextObject> context_;
};

TEST_F(EngineEventBridge, OneHiddenMediatorObjectThatSurvivesSceneLoads) {
    // The scene's callback does nothing, so any mediator found after the load was there before it.
    Platform::Engine::SceneManager::RegisterScene("Next", -1, [](Platform::Engine::Scene) {});

    const auto mediators = Platform::Engine::Object::FindObjectsOfType<EngineEventMediator>();
    ASSERT_EQ(mediators.size(), 1u);
    const auto& object = mediators[0]->GetGameObject();
    EXPECT_EQ(object.Name(), "EngineEventMediator");
    EXPECT_TRUE(
        Platform::Engine::HasFlag(object.GetHideFlags(), Platform::Engine::HideFlags::HideInHierarchy));
    // HasFlag alone would also pass with further flags set; the exact value 1 shows that hiding in
    // the hierarchy is the only one.
    EXPECT_EQ(static_cast<uint32_t>(object.GetHideFlags()), 1u);

    Platform::Engine::SceneManager::LoadScene("Next");
    RunFrames(3);

    // Compares the pointers found before and after the load, so a mediator destroyed and created
    // again would fail even though the count is still one.
    EXPECT_EQ(Platform::Engine::Object::FindObjectsOfType<EngineEventMediator>(), mediators);
    EXPECT_EQ(Logs().Count(LogType::Log, "Created new EngineEventMediator"), 1)
        << "logged once, by the engine's logger";
    const auto entries = Logs().Entries();
    // front() on an empty vector is undefined, so the test has to stop here if nothing was logged.
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().message, "Created new EngineEventMediator");
}

// The child contexts install nothing themselves and receive context_ as parent. Equal pointers
// show that resolution climbs to the parent, and the object count shows that no second mediator
// was created on the way.
TEST_F(EngineEventBridge, GameContextsUnderTheApplicationContextShareItsMediator) {
    const auto first = ContextObject::CreateAndInitializeWithMethod({}, context_);
    const auto second = ContextObject::CreateAndInitializeWithMethod({}, context_);

    EXPECT_EQ(first->Container()->Resolve<IUpdateEngineEventMediator>(),
              context_->Container()->Resolve<IUpdateEngineEventMediator>());
    EXPECT_EQ(second->Container()->Resolve<IFocusChangedEngineEventMediator>(),
              context_->Container()->Resolve<IFocusChangedEngineEventMediator>());
    EXPECT_EQ(Platform::Engine::Object::FindObjectsOfType<EngineEventMediator>().size(), 1u);
}

// Six injections give six signals in the same order. Pause true, false, true, true yields OnPause,
// OnResume, OnPause, OnPause: the second true in a row still fires. The five frames at the end
// would reveal a bridge that polls state rather than reacting to callbacks.
TEST_F(EngineEventBridge, PauseAndFocusBecomeSignalsOncePerEngineCallback) {
    SignalLog log(*context_->Container()->Resolve<SignalBus>());

    ApplicationEvents::InjectPause(true);
    ApplicationEvents::InjectPause(false);
    ApplicationEvents::InjectPause(true);
    ApplicationEvents::InjectPause(true);
    ApplicationEvents::InjectFocus(false);
    ApplicationEvents::InjectFocus(true);
    RunFrames(5);

    EXPECT_EQ(log.fired, (std::vector<std::string>{"OnPause", "OnResume", "OnPause", "OnPause",
                                                   "ApplicationFocusLost", "ApplicationFocusGained"}))
        << "repeated values are not filtered and frames alone fire nothing";
}

// Quit comes before destruction. The test still holds context_ here, so OnDestroy comes from
// stopping the application and not from releasing the context.
TEST_F(EngineEventBridge, QuitFiresOnQuitAndTheMediatorsEndFiresOnDestroy) {
    SignalLog log(*context_->Container()->Resolve<SignalBus>());

    StopApplication();

    EXPECT_EQ(log.fired, (std::vector<std::string>{"OnQuit", "OnDestroy"}));
}

TEST_F(EngineEventBridge, AnUpdateSubscriberAddedDuringADeliveryStartsOnTheNextFrame) {
    auto& updates = context_->Container()->Resolve<IUpdateEngineEventMediator>()->OnUpdate();
    int outerCalls = 0;
    int innerCalls = 0;
    // Lives outside the callback, so the subscription made there lasts beyond that call and is
    // still present in the second frame.
    Platform::Subscription inner;
    const auto outer = updates.Subscribe([&] {
        // The post-increment counts each call but lets just the first one subscribe. After two
        // frames the outer callback has run twice and the inner one once, because a delivery in
        // progress does not pick up new subscribers.
        if (outerCalls++ == 0) {
            inner = updates.Subscribe([&] { ++innerCalls; });
        }
    });

    RunFrame();
    EXPECT_EQ(innerCalls, 0);
    RunFrame();
    EXPECT_EQ(innerCalls, 1);
    EXPECT_EQ(outerCalls, 2);
}

TEST_F(EngineEventBridge, AThrowingSubscriberEndsOnlyThatDelivery) {
    auto& updates = context_->Container()->Resolve<IUpdateEngineEventMediator>()->OnUpdate();
    int frames = 0;
    int later = 0;
    const auto first = updates.Subscribe([&] {
        // The counter rises before the throw, so the first frame fails and the second passes. The
        // later subscriber is skipped once and reached once, which leaves later at 1.
        if (frames++ == 0) {
            throw std::runtime_error("subscriber broke");
        }
    });
    const auto second = updates.Subscribe([&] { ++later; });

    RunFrames(2);

    EXPECT_EQ(later, 1) << "the frame with the failure skipped the later subscriber, the next one did not";
    // The exception does not escape RunFrames; it ends up in the log as a single exception entry.
    EXPECT_EQ(Logs().Count(LogType::Exception, "subscriber broke"), 1);
}

// Stands in for the mediator where the proxy is tested on its own.
class FakeMediator final : public IFocusChangedEngineEventMediator,
                           public IApplicationPauseChangedEngineEventMediator,
                           public IDestroyedEngineEventMediator,
                           public IApplicationQuitInvokedEngineEventMediator {
public:
    // Each accessor hands out a public field by reference, so a test can invoke the very event the
    // proxy subscribed to.
    Platform::Event<bool>& OnFocusChanged() override { return focus; }
    Platform::Event<bool>& OnApplicationPauseChanged() override { return pause; }
    Platform::Event<>& OnDestroyed() override { return destroyed; }
    Platform::Event<>& OnApplicationQuitInvoked() override { return quit; }

    Platform::Event<bool> focus;
    Platform::Event<bool> pause;
    Platform::Event<> destroyed;
    Platform::Event<> quit;
};

class SignalProxy : public ::testing::Test {
protected:
    // One fake fills four parameters, one for each interface. The caller must keep the returned
    // pointer for as long as signals are expected.
    std::shared_ptr<EngineEventToSignalProxy> MakeProxy() {
        return std::make_shared<EngineEventToSignalProxy>(mediator_, mediator_, mediator_, mediator_, bus_);
    }
    // Kept out of the fixture's construction because one test depends on the signals being
    // undeclared.
    void DeclareAll() {
        container_->DeclareSignal<Signals::OnPause>();
        container_->DeclareSignal<Signals::OnResume>();
        container_->DeclareSignal<Signals::ApplicationFocusGained>();
        container_->DeclareSignal<Signals::ApplicationFocusLost>();
        container_->DeclareSignal<Signals::OnDestroy>();
        container_->DeclareSignal<Signals::OnQuit>();
    }

    std::shared_ptr<FakeMediator> mediator_ = std::make_shared<FakeMediator>();
    std::shared_ptr<Container> container_ = [] {
        auto container = Container::Create();
        container->Install<Platform::Di::SignalBusInstaller>();
        return container;
    }();
    // Members initialise in declaration order, so container_ has to stay above bus_, which is
    // resolved from it.
    std::shared_ptr<SignalBus> bus_ = container_->Resolve<SignalBus>();
};

// Pause, resume, destroy and quit need a declaration, and without one the exception passes
// straight through Invoke to the caller. Both focus signals tolerate a missing declaration. Each
// bool event is invoked with both values because each value maps to its own signal.
TEST_F(SignalProxy, UndeclaredStrictSignalsThrowWhileUndeclaredFocusSignalsStaySilent) {
    const auto proxy = MakeProxy();

    EXPECT_THROW(mediator_->pause.Invoke(true), Platform::Di::SignalException);
    EXPECT_THROW(mediator_->pause.Invoke(false), Platform::Di::SignalException);
    EXPECT_THROW(mediator_->destroyed.Invoke(), Platform::Di::SignalException);
    EXPECT_THROW(mediator_->quit.Invoke(), Platform::Di::SignalException);
    EXPECT_NO_THROW(mediator_->focus.Invoke(true));
    EXPECT_NO_THROW(mediator_->focus.Invoke(false));
}

// All signals are declared, so silence after Dispose means the proxy has let go of every event.
// The direct subscriber counts 2, one pause before and one after, which proves that the event
// itself still delivers.
TEST_F(SignalProxy, AfterDisposeNoSignalFiresButDirectSubscribersStillHearTheEvents) {
    DeclareAll();
    SignalLog log(*bus_);
    const auto proxy = MakeProxy();
    int directPauses = 0;
    const auto direct = mediator_->pause.Subscribe([&](bool) { ++directPauses; });

    mediator_->pause.Invoke(true);
    proxy->Dispose();
    mediator_->pause.Invoke(false);
    mediator_->focus.Invoke(true);
    mediator_->destroyed.Invoke();
    mediator_->quit.Invoke();

    EXPECT_EQ(log.fired, (std::vector<std::string>{"OnPause"}));
    EXPECT_EQ(directPauses, 2);
}

}  // namespace
