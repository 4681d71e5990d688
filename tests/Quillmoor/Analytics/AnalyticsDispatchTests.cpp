/*
 * Checks how analytics events travel from the controller to the providers that map them, using
 * recorders that append to one shared Journal, so a single comparison covers both routing and
 * order. The fixture binds that journal, installs the analytics bindings, swaps in recording SDK
 * controllers, binds three providers and resolves the controller last. Events raised before
 * Start() are queued and replayed by it; later ones are dispatched at once. The last test skips
 * the container and calls DispatchToHandlers directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "Common/Option/Option.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/AnalyticsHandlerRegistry.h"
#include "Quillmoor/Analytics/AnalyticsInstaller.h"
#include "Quillmoor/Analytics/AppsFlyer/IAppsFlyerController.h"
#include "Quillmoor/Analytics/Facebook/IFacebookAnalyticsController.h"
#include "Quillmoor/Analytics/Google/IGoogleAnalyticsController.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
namespace {

using Journal = std::vector<std::string>;

// Three event interfaces of a feature; the first two share one event class.
class IFirstEvent {
public:
    virtual ~IFirstEvent() = default;
    [[nodiscard]] virtual std::string Id() const = 0;
};
class ISecondEvent {
public:
    virtual ~ISecondEvent() = default;
    [[nodiscard]] virtual std::string Id() const = 0;
};
class IThirdEvent {
public:
    virtual ~IThirdEvent() = default;
    [[nodiscard]] virtual std::string Id() const = 0;
};
class IUnmappedEvent {
public:
    virtual ~IUnmappedEvent() = default;
};
// One object that can be raised under either interface. The template argument of HandleSignal
// decides the route, not the class, so the same class can reach different providers.
class FirstAndSecond final : public IFirstEvent, public ISecondEvent {
public:
    explicit FirstAndSecond(std::string id) : id_(std::move(id)) {}
    [[nodiscard]] std::string Id() const override { return id_; }

private:
    std::string id_;
};
class Third final : public IThirdEvent {
public:
    explicit Third(std::string id) : id_(std::move(id)) {}
    [[nodiscard]] std::string Id() const override { return id_; }

private:
    std::string id_;
};
class Unmapped final : public IUnmappedEvent {};

// A provider that writes "<name>:<interface>:<id>" for each event and can be told to throw on one id, or
// to raise another event from inside its handling.
template <int Tag>
class Provider final : public IAnalyticsHandler<IFirstEvent>,
                       public IAnalyticsHandler<ISecondEvent>,
                       public IAnalyticsHandler<IThirdEvent> {
public:
    using Inject = Platform::Di::Inject<Journal>;
    explicit Provider(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

    // The overload follows the interface the event is passed as, and the kind text keeps that
    // choice visible: id 2 raised as ISecondEvent becomes engine:second:2 even though its class
    // also implements IFirstEvent.
    void HandleEvent(const IFirstEvent& event) override { Note("first", event.Id()); }
    void HandleEvent(const ISecondEvent& event) override { Note("second", event.Id()); }
    void HandleEvent(const IThirdEvent& event) override { Note("third", event.Id()); }

    std::string throwOn;
    std::function<void()> whileHandling;

private:
    // The failure check comes first, so a provider that throws leaves no journal line for that
    // event. The callback comes last, so whatever it raises is written after the line of the event
    // being handled.
    void Note(const char* kind, const std::string& id) {
        if (id == throwOn) {
            throw std::runtime_error("provider failed on " + id);
        }
        journal_->push_back(std::string(Name()) + ":" + kind + ":" + id);
        if (whileHandling) {
            // The callback is moved out and the member emptied before the call, because the
            // callback may raise an event that returns to this same provider; with the member
            // still set, that nested Note would run it again. The explicit nullptr is needed since
            // a moved-from std::function has an unspecified state.
            auto once = std::move(whileHandling);
            whileHandling = nullptr;
            once();
        }
    }
    // Tag turns one template into distinct types that the container can resolve separately. 0
    // gives engine, 1 gives firebase and other values give userwise.
    static const char* Name() { return Tag == 0 ? "engine" : Tag == 1 ? "firebase" : "userwise"; }

    std::shared_ptr<Journal> journal_;
};
using Engine = Provider<0>;
using Firebase = Provider<1>;
using UserWise = Provider<2>;

class JournalingAppsFlyer final : public AppsFlyer::IAppsFlyerController {
public:
    using Inject = Platform::Di::Inject<Journal>;
    explicit JournalingAppsFlyer(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void StartSdk() override { journal_->push_back("attribution start"); }

private:
    std::shared_ptr<Journal> journal_;
};
class JournalingGoogle final : public Google::IGoogleAnalyticsController {
public:
    using Inject = Platform::Di::Inject<Journal>;
    explicit JournalingGoogle(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void SetUserId(const std::string& userId) override { journal_->push_back("user id " + userId); }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        journal_->push_back(enabled ? "collection on" : "collection off");
    }
    void SetUserProperty(const std::string&, const Tarnwick::Common::Option<std::string>&) override {}
    void RegisterCustomDefinitionBuilder(const Google::IGoogleCustomDefinitionBuilder&) override {}
    void UnregisterCustomDefinitionBuilder(const Google::IGoogleCustomDefinitionBuilder&) override {}

private:
    std::shared_ptr<Journal> journal_;
};
class JournalingFacebook final : public Facebook::IFacebookAnalyticsController {
public:
    using Inject = Platform::Di::Inject<Journal>;
    explicit JournalingFacebook(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void SetAnalyticsUserID(const std::string& userId) override {
        journal_->push_back("facebook user id " + userId);
    }
    void SetAutoLogAppEventEnabled(bool enabled) override {
        journal_->push_back(enabled ? "automatic logging on" : "automatic logging off");
    }

private:
    std::shared_ptr<Journal> journal_;
};

class AnalyticsDispatchTest : public ::testing::Test {
protected:
    // The journal is bound before the controller is resolved, since the recorders take it through
    // their constructors. The Rebind calls come after Install so that the recorders replace what
    // is bound for those interfaces.
    void SetUp() override {
        container->BindInstance(journal);
        container->Install<AnalyticsInstaller>();
        container->Rebind<Google::IGoogleAnalyticsController>().To<JournalingGoogle>().AsSingle();
        container->Rebind<Facebook::IFacebookAnalyticsController>().To<JournalingFacebook>().AsSingle();
        container->Bind<AppsFlyer::IAppsFlyerController>().To<JournalingAppsFlyer>().AsSingle();
        // Bound in the providers' dispatch order.
        BindAnalyticsHandler<Engine, IFirstEvent, ISecondEvent, IThirdEvent>(*container);
        // Provider implements three handler interfaces, but the ones listed in the binding decide
        // what it receives: Firebase gets first events alone, UserWise first and third ones.
        BindAnalyticsHandler<Firebase, IFirstEvent>(*container);
        BindAnalyticsHandler<UserWise, IFirstEvent, IThirdEvent>(*container);
        analytics = container->Resolve<IAnalyticsController>();
    }

    void Start() { analytics->StartAnalyticsServices(std::make_shared<Testing::UserSession>("u1")); }
    void RaiseFirst(const std::string& id) {
        analytics->HandleSignal<IFirstEvent>(std::make_shared<const FirstAndSecond>(id));
    }

    // Declared before the container and the controller, so it is built first and destroyed last,
    // and messages logged while they are torn down still go to the capture.
    Testing::CapturedLog log;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<IAnalyticsController> analytics;
};

TEST_F(AnalyticsDispatchTest, EventsRaisedBeforeTheStartReachTheirProvidersInOrderAfterTheSdksStarted) {
    analytics->HandleSignal<IThirdEvent>(std::make_shared<const Third>("1"));
    analytics->HandleSignal<ISecondEvent>(std::make_shared<const FirstAndSecond>("2"));
    RaiseFirst("3");
    EXPECT_TRUE(journal->empty());

    Start();

    // The first five entries are the start calls, then the queue follows in raising order. Event
    // 1, raised as third, reaches engine and userwise; 2, raised as second, reaches engine; 3,
    // raised as first, reaches all three.
    EXPECT_EQ(*journal,
              (Journal{"user id u1", "collection on", "attribution start", "facebook user id u1",
                       "automatic logging on", "engine:third:1", "userwise:third:1", "engine:second:2",
                       "engine:first:3", "firebase:first:3", "userwise:first:3"}));
}

TEST_F(AnalyticsDispatchTest, AfterTheStartEventsGoAtOnceInTheProvidersBindingOrder) {
    Start();
    journal->clear();
    RaiseFirst("a");
    EXPECT_EQ(*journal, (Journal{"engine:first:a", "firebase:first:a", "userwise:first:a"}));
}

TEST_F(AnalyticsDispatchTest, AnEventIsRoutedByTheInterfaceItWasRaisedAsOnly) {
    Start();
    journal->clear();
    // The same class implements both interfaces; raised as the second, only the engine maps it.
    analytics->HandleSignal<ISecondEvent>(std::make_shared<const FirstAndSecond>("x"));
    EXPECT_EQ(*journal, (Journal{"engine:second:x"}));
}

TEST_F(AnalyticsDispatchTest, AnInterfaceNoProviderMapsGoesNowhereAndLogsNothing) {
    analytics->HandleSignal<IUnmappedEvent>(std::make_shared<const Unmapped>());
    Start();
    analytics->HandleSignal<IUnmappedEvent>(std::make_shared<const Unmapped>());
    EXPECT_EQ(journal->size(), 5U) << "only the start calls";
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(AnalyticsDispatchTest, AnEventRaisedDuringTheReplayGoesAheadOfTheStillQueuedOnes) {
    // The callback is set on the resolved Engine, so the test needs the container to give the
    // dispatch that same instance.
    container->Resolve<Engine>()->whileHandling = [this] {
        analytics->HandleSignal<IThirdEvent>(std::make_shared<const Third>("raised-meanwhile"));
    };
    RaiseFirst("1");
    analytics->HandleSignal<ISecondEvent>(std::make_shared<const FirstAndSecond>("2"));
    Start();
    // Skips the five start entries. Engine writes first:1 and then raises the third event, whose
    // dispatch to engine and userwise finishes inside that handler, before firebase and userwise
    // get event 1. Event 2 is still queued and comes last.
    EXPECT_EQ(Journal(journal->begin() + 5, journal->end()),
              (Journal{"engine:first:1", "engine:third:raised-meanwhile", "userwise:third:raised-meanwhile",
                       "firebase:first:1", "userwise:first:1", "engine:second:2"}));
}

TEST_F(AnalyticsDispatchTest, AThrowingProviderIsLoggedAndNeitherTheOthersNorTheReplayMissAnything) {
    container->Resolve<Firebase>()->throwOn = "1";
    RaiseFirst("1");
    RaiseFirst("2");
    Start();
    // Firebase has no line for event 1, yet userwise after it does, and the replay goes on to
    // event 2, which firebase handles normally.
    EXPECT_EQ(Journal(journal->begin() + 5, journal->end()),
              (Journal{"engine:first:1", "userwise:first:1", "engine:first:2", "firebase:first:2",
                       "userwise:first:2"}));
    EXPECT_EQ(log.CountContaining("provider failed on 1"), 1);
}

TEST_F(AnalyticsDispatchTest, AGameContextRestartNeitherClearsTheQueueNorStartsAgain) {
    {
        // This block gives one game context its own sub-container, released at the closing brace.
        // The event raised through it must outlive it in the queue.
        const auto gameContext = container->CreateSubContainer();
        gameContext->Resolve<IAnalyticsController>()->HandleSignal<IThirdEvent>(
            std::make_shared<const Third>("1"));
    }
    {
        const auto rebuilt = container->CreateSubContainer();
        EXPECT_EQ(rebuilt->Resolve<IAnalyticsController>(), analytics) << "one buffer for the process";
        rebuilt->Resolve<IAnalyticsController>()->HandleSignal<IThirdEvent>(
            std::make_shared<const Third>("2"));
    }
    Start();
    const auto again = container->CreateSubContainer();
    again->Resolve<IAnalyticsController>()->HandleSignal<IThirdEvent>(std::make_shared<const Third>("3"));
    // The start calls appear once, and events 1 and 2 from the two released contexts come before
    // event 3, which is raised after the start and so goes out at once.
    EXPECT_EQ(*journal,
              (Journal{"user id u1", "collection on", "attribution start", "facebook user id u1",
                       "automatic logging on", "engine:third:1", "userwise:third:1", "engine:third:2",
                       "userwise:third:2", "engine:third:3", "userwise:third:3"}));
}

TEST(AnalyticsHandlerDispatch, ANullHandlerIsLoggedByNameAndTheOthersStillGetTheEvent) {
    Testing::CapturedLog log;
    auto journal = std::make_shared<Journal>();
    // The null comes first, so the event reaches firebase only if the dispatch carries on past it.
    const std::vector<std::shared_ptr<IAnalyticsHandler<IFirstEvent>>> handlers{
        nullptr, std::make_shared<Firebase>(journal)};
    DispatchToHandlers<IFirstEvent>(handlers, FirstAndSecond("n"));
    EXPECT_EQ(*journal, (Journal{"firebase:first:n"}));
    EXPECT_EQ(
        log.CountContaining("Missing analytics handler IAnalyticsHandler<IFirstEvent> instance for event "
                            "IFirstEvent"),
        1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Analytics
