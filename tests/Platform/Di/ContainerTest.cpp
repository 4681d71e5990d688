/*
 * Exercises the dependency injection container: bindings are declared, objects are resolved, and
 * the results are compared by address or by the number a clock returns. Clock answers 42 and
 * OtherClock 7, so one number tells which binding won and which decorators were applied. Classes
 * name their constructor dependencies in an Inject alias and those of a set-up method in
 * InjectMethod, and the container reads these to build the object graph. Each case creates its own
 * containers, so no instance carries over. Bindings normally come before the first resolve; the
 * lazy and retry cases bind later on purpose.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/IFactory.h"
#include "Platform/Di/Injectable.h"

namespace {

using Platform::Di::All;
using Platform::Di::Container;
using Platform::Di::Id;
using Platform::Di::InjectContext;
using Platform::Di::Lazy;
using Platform::Di::Optional;
using Platform::Di::ResolveException;

class IClock {
public:
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};

class IAlarm {
public:
    virtual ~IAlarm() = default;
    virtual int Ring() = 0;
};

// Two interfaces, so the casts must adjust the pointer for the second base.
class Clock : public IClock, public IAlarm {
public:
    using Interfaces = Platform::Di::Interfaces<IClock, IAlarm>;
    int Now() const override { return 42; }
    int Ring() override { return ++rings; }
    int rings = 0;
};

class OtherClock : public IClock {
public:
    int Now() const override { return 7; }
};

// Smallest class with a dependency. The types in Inject stand in the same order as the constructor
// parameters they fill.
class Scheduler {
public:
    using Inject = Platform::Di::Inject<IClock>;
    explicit Scheduler(std::shared_ptr<IClock> clock) : clock(std::move(clock)) {}
    std::shared_ptr<IClock> clock;
};

// Adds a second level, Planner to Scheduler to IClock, which the error cases use to show a chain
// of more than one name.
class Planner {
public:
    using Inject = Platform::Di::Inject<Scheduler>;
    explicit Planner(std::shared_ptr<Scheduler> scheduler) : scheduler(std::move(scheduler)) {}
    std::shared_ptr<Scheduler> scheduler;
};

TEST(ContainerTest, OneSingleInstanceServesEveryContractOfItsBinding) {
    auto container = Container::Create();
    container->BindInterfacesAndSelfTo<Clock>().AsSingle();

    auto clock = container->Resolve<IClock>();
    auto alarm = container->Resolve<IAlarm>();
    auto self = container->Resolve<Clock>();

    // The IClock and IAlarm parts of one Clock lie at different addresses, so each expected
    // pointer is made by casting self instead of comparing the two interfaces directly.
    EXPECT_EQ(clock.get(), static_cast<IClock*>(self.get()));
    EXPECT_EQ(alarm.get(), static_cast<IAlarm*>(self.get()));
    EXPECT_EQ(clock->Now(), 42);
    // The ring made through IAlarm must show in the counter read through self, which proves that
    // both reach the same object.
    EXPECT_EQ(alarm->Ring(), 1);
    EXPECT_EQ(self->rings, 1);
}

TEST(ContainerTest, ScopesDecideHowManyInstancesAreMade) {
    auto container = Container::Create();
    container->Bind<IClock>().To<Clock>();  // transient unless told otherwise
    container->Bind<IAlarm>().To<Clock>().AsCached();
    // Both returned pointers stay alive until the comparison ends, so the second clock cannot
    // reuse the address of a freed first one and look equal.
    EXPECT_NE(container->Resolve<IClock>(), container->Resolve<IClock>());
    EXPECT_EQ(container->Resolve<IAlarm>(), container->Resolve<IAlarm>());
}

TEST(ContainerTest, SeparateSingleBindingsOfOneClassShareTheInstance) {
    auto container = Container::Create();
    container->Bind<IClock>().To<Clock>().AsSingle();
    container->Bind<IAlarm>().To<Clock>().AsSingle();
    // The two interface pointers differ even for one object, so both are cast back to Clock first.
    // The match shows that AsSingle shares by concrete class, across separate bindings.
    EXPECT_EQ(static_cast<const void*>(dynamic_cast<Clock*>(container->Resolve<IClock>().get())),
              static_cast<const void*>(dynamic_cast<Clock*>(container->Resolve<IAlarm>().get())));
}

TEST(ContainerTest, ConstructorDependenciesComeFromTheContainer) {
    auto container = Container::Create();
    container->Bind<IClock>().To<Clock>().AsSingle();
    container->Bind<Scheduler>().AsSingle();
    container->Bind<Planner>().AsSingle();

    auto planner = container->Resolve<Planner>();
    // Both bindings are single, so resolving again must give the very objects that were injected,
    // not equal copies.
    EXPECT_EQ(planner->scheduler, container->Resolve<Scheduler>());
    EXPECT_EQ(planner->scheduler->clock, container->Resolve<IClock>());
}

struct Settings {
    int volume = 0;
};

struct Sprites {
    std::string name;
};

// Uses each form of dependency in one constructor. Optional arrives as a pointer that may be null,
// All as a vector, Id and a plain type as shared pointers, and Container as a reference.
class Mixer {
public:
    using Inject =
        Platform::Di::Inject<Optional<IAlarm>, All<IClock>, Id<"Icons", Sprites>, Settings, Container>;
    Mixer(std::shared_ptr<IAlarm> alarm, std::vector<std::shared_ptr<IClock>> clocks,
          std::shared_ptr<Sprites> icons, std::shared_ptr<Settings> settings, Container& container)
        : alarm(std::move(alarm)),
          clocks(std::move(clocks)),
          icons(std::move(icons)),
          settings(std::move(settings)),
          container(&container) {}
    std::shared_ptr<IAlarm> alarm;
    std::vector<std::shared_ptr<IClock>> clocks;
    std::shared_ptr<Sprites> icons;
    std::shared_ptr<Settings> settings;
    // Does not own the container, so it is valid only while the container lives.
    Container* container;
};

TEST(ContainerTest, InjectsOptionalListNamedValueAndContainerDependencies) {
    auto container = Container::Create();
    // The order of these two bindings is the order of the injected list: 42 first, then 7.
    container->Bind<IClock>().To<Clock>().AsSingle();
    container->Bind<IClock>().To<OtherClock>().AsSingle();
    container->Bind<Sprites>().WithId("Icons").FromInstance(Sprites{"icons"});
    container->Bind<Sprites>().WithId("Board").FromInstance(Sprites{"board"});
    container->Bind<Settings>().FromInstance(Settings{7});

    // Mixer itself has no binding; Instantiate builds it directly and only its dependencies are
    // looked up.
    auto mixer = container->Instantiate<Mixer>();

    // Clock implements IAlarm but is bound only as IClock. Implementing an interface does not bind
    // it, so the optional alarm stays null.
    EXPECT_EQ(mixer->alarm, nullptr);
    ASSERT_EQ(mixer->clocks.size(), 2u);
    EXPECT_EQ(mixer->clocks[0]->Now(), 42);
    EXPECT_EQ(mixer->clocks[1]->Now(), 7);
    EXPECT_EQ(mixer->icons->name, "icons");
    EXPECT_EQ(mixer->settings->volume, 7);
    EXPECT_EQ(mixer->container, container.get());
}

struct CancelToken {
    int source = 0;
};
struct Catalog {
    std::vector<int> rows;
};
// A factory without the IFactory base: the container builds it, fills its own token dependency,
// and calls Create, which may return the product by value.
struct CatalogFactory {
    using Inject = Platform::Di::Inject<CancelToken>;
    explicit CatalogFactory(std::shared_ptr<CancelToken> token) : token(std::move(token)) {}
    Catalog Create() const { return Catalog{{token->source, 2}}; }
    std::shared_ptr<CancelToken> token;
};

// The other kind of factory, implementing IFactory and handing back a shared pointer.
class ClockFactory : public Platform::Di::IFactory<IClock> {
public:
    std::shared_ptr<IClock> Create() override { return std::make_shared<OtherClock>(); }
};

TEST(ContainerTest, SourcesOtherThanConstructors) {
    auto container = Container::Create();
    auto instance = std::make_shared<OtherClock>();
    container->Bind<IClock>().FromInstance(instance);
    container->Bind<CancelToken>().FromInstance(CancelToken{5});
    container->Bind<Catalog>().FromFactory<CatalogFactory>().AsSingle();
    container->Bind<IClock>().WithId("made").FromFactory<ClockFactory>();
    int calls = 0;
    // Without a scope the method runs for each resolve, so the two reads of volume below give 1
    // and then 2. The counter is captured by reference and must outlive those resolves.
    container->Bind<Settings>().FromMethod([&calls] {
        ++calls;
        return Settings{calls};
    });
    const Container* seen = nullptr;
    // A method may also take the context, which tells it the container in use, and may return a
    // shared pointer instead of a value.
    container->Bind<Sprites>().FromMethod([&seen](const InjectContext& context) {
        seen = context.container;
        return std::make_shared<Sprites>(Sprites{"made"});
    });

    EXPECT_EQ(container->Resolve<IClock>(), instance);
    // The token bound with source 5 reaches the factory, which puts it in front of the fixed 2.
    EXPECT_EQ(container->Resolve<Catalog>()->rows, (std::vector<int>{5, 2}));
    EXPECT_EQ(container->ResolveId<IClock>("made")->Now(), 7);
    EXPECT_EQ(container->Resolve<Settings>()->volume, 1);
    EXPECT_EQ(container->Resolve<Settings>()->volume, 2);
    EXPECT_EQ(container->Resolve<Sprites>()->name, "made");
    EXPECT_EQ(seen, container.get());
}

TEST(ContainerTest, FromResolveForwardsToTheClassesOwnBinding) {
    auto container = Container::Create();
    container->Bind<Clock>().AsSingle();
    // Neither interface binding makes a clock of its own; both ask the container for Clock and
    // convert the pointer. The first takes the class from To, the second names it in FromResolve.
    container->Bind<IClock>().To<Clock>().FromResolve();
    container->Bind<IAlarm>().FromResolve<Clock>();
    auto clock = container->Resolve<Clock>();
    EXPECT_EQ(container->Resolve<IClock>().get(), static_cast<IClock*>(clock.get()));
    EXPECT_EQ(container->Resolve<IAlarm>().get(), static_cast<IAlarm*>(clock.get()));
}

TEST(ContainerTest, TryResolveGivesNullOnlyForMissingBindings) {
    auto container = Container::Create();
    EXPECT_EQ(container->TryResolve<IClock>(), nullptr);
    EXPECT_EQ(container->TryResolveId<Sprites>("Icons"), nullptr);
    EXPECT_FALSE(container->HasBinding<IClock>());

    // A binding that yields null is an error, not a missing binding. Null from TryResolve
    // therefore always means that nothing was bound.
    container->Bind<IClock>().FromMethod([]() -> std::shared_ptr<IClock> { return nullptr; });
    EXPECT_TRUE(container->HasBinding<IClock>());
    EXPECT_THROW(container->TryResolve<IClock>(), ResolveException);
}

TEST(ContainerTest, IdsSeparateBindingsOfOneType) {
    auto container = Container::Create();
    container->Bind<Sprites>().FromInstance(Sprites{"plain"});
    container->Bind<Sprites>().WithId("Items").FromInstance(Sprites{"items"});
    EXPECT_EQ(container->Resolve<Sprites>()->name, "plain");
    EXPECT_EQ(container->ResolveId<Sprites>("Items")->name, "items");
    // An unknown id does not fall back to the binding without an id.
    EXPECT_THROW(container->ResolveId<Sprites>("Other"), ResolveException);
    // Asking without an id leaves out bindings that have one, so the count is 1 and not 2.
    EXPECT_EQ(container->ResolveAll<Sprites>().size(), 1u);
}

TEST(ContainerTest, ChildSeesParentBindingsButNotTheReverse) {
    auto parent = Container::Create();
    parent->Bind<IClock>().To<Clock>().AsSingle();
    auto child = parent->CreateSubContainer();
    child->Bind<Scheduler>().AsSingle();

    EXPECT_EQ(child->Resolve<IClock>(), parent->Resolve<IClock>());
    // Scheduler is bound in the child, but its clock is found by going up to the parent.
    EXPECT_EQ(child->Resolve<Scheduler>()->clock, parent->Resolve<IClock>());
    EXPECT_FALSE(parent->HasBinding<Scheduler>());
    // Lookups never go down: the parent fails even though its child could build a Scheduler.
    EXPECT_THROW(parent->Resolve<Scheduler>(), ResolveException);
}

TEST(ContainerTest, ChildBindingShadowsTheParentsOnlyInTheChild) {
    auto parent = Container::Create();
    parent->Bind<IClock>().To<Clock>().AsSingle();
    auto child = parent->CreateSubContainer();
    child->Bind<IClock>().To<OtherClock>().AsSingle();
    EXPECT_EQ(child->Resolve<IClock>()->Now(), 7);
    EXPECT_EQ(parent->Resolve<IClock>()->Now(), 42);
    // Shadowing affects only a single resolve; ResolveAll still collects the child's clock and the
    // parent's.
    EXPECT_EQ(child->ResolveAll<IClock>().size(), 2u);
}

TEST(ContainerTest, ParentObjectsAreBuiltFromTheParentEvenWhenAChildAsksFirst) {
    auto parent = Container::Create();
    parent->Bind<IClock>().To<Clock>().AsSingle();
    parent->Bind<Scheduler>().AsSingle();
    auto child = parent->CreateSubContainer();
    // If dependencies were looked up from the container that asked, this nearer clock would be
    // injected and the result would be 7.
    child->Bind<IClock>().To<OtherClock>().AsSingle();

    // A parent singleton must never hold an object of a child that may be torn down before it.
    EXPECT_EQ(child->Resolve<Scheduler>()->clock->Now(), 42);
}

TEST(ContainerTest, RebindReplacesOnlyThisContainersBinding) {
    auto parent = Container::Create();
    parent->Bind<IClock>().To<Clock>().AsSingle();
    auto child = parent->CreateSubContainer();
    child->Bind<IClock>().To<Clock>().AsSingle();
    // Rebind must drop the child's earlier binding. If it stayed, ResolveAll would count 3 and a
    // plain Resolve would find two matches in one container, which is an error.
    child->Rebind<IClock>().To<OtherClock>().AsSingle();
    EXPECT_EQ(child->Resolve<IClock>()->Now(), 7);
    EXPECT_EQ(child->ResolveAll<IClock>().size(), 2u);  // the parent's is still there

    // The result tells whether something was removed here. The second call finds nothing left in
    // the child and must not touch the parent's binding, so the parent's 42 becomes visible again.
    EXPECT_TRUE(child->Unbind<IClock>());
    EXPECT_FALSE(child->Unbind<IClock>());
    EXPECT_EQ(child->Resolve<IClock>()->Now(), 42);
}

TEST(ContainerTest, UnbindingOneContractKeepsTheOthersOfTheBinding) {
    auto container = Container::Create();
    // One binding serves both interfaces. Unbinding IClock takes away only that contract, and the
    // alarm still resolves.
    container->BindInterfacesTo<Clock>().AsSingle();
    container->Unbind<IClock>();
    EXPECT_FALSE(container->HasBinding<IClock>());
    EXPECT_EQ(container->Resolve<IAlarm>()->Ring(), 1);
}

// Barn and Farm need each other, and Road is a way into the loop from outside. The forward
// declaration is enough for Barn, because a shared_ptr parameter may name an incomplete type.
class Farm;
class Barn {
public:
    using Inject = Platform::Di::Inject<Farm>;
    explicit Barn(std::shared_ptr<Farm>) {}
};
class Farm {
public:
    using Inject = Platform::Di::Inject<Barn>;
    explicit Farm(std::shared_ptr<Barn>) {}
};
class Road {
public:
    using Inject = Platform::Di::Inject<Farm>;
    explicit Road(std::shared_ptr<Farm>) {}
};

// Runs the call and returns the message of the ResolveException it raises. A call that succeeds
// gives "no error", so a missing exception appears as a text mismatch; exceptions of other types
// are not caught here.
std::string ResolveError(const std::function<void()>& resolve) {
    try {
        resolve();
    } catch (const ResolveException& error) {
        return error.what();
    }
    return "no error";
}

TEST(ContainerTest, ErrorsNameTheTypeAndTheChainThatAskedForIt) {
    auto container = Container::Create();
    container->Bind<Scheduler>().AsSingle();
    container->Bind<Planner>().AsSingle();
    container->Bind<IAlarm>();  // an interface without a class
    // Two bindings with the same type and no id are accepted when declared. The clash is reported
    // only when one object is asked for, and neither silently wins.
    container->Bind<Sprites>().FromInstance(Sprites{});
    container->Bind<Sprites>().FromInstance(Sprites{});

    struct Case {
        std::function<void()> resolve;
        std::string message;
    };
    // The chain reads from the innermost build outwards: Planner asked for Scheduler, which asked
    // for the missing IClock, giving "Scheduler <- Planner". A type asked for directly has no
    // chain.
    const Case cases[] = {
        {[&] { container->Resolve<IClock>(); }, "Unable to resolve IClock"},
        {[&] { container->Resolve<Planner>(); },
         "Unable to resolve IClock while building Scheduler <- Planner"},
        {[&] { container->ResolveId<IClock>("Wall"); }, "Unable to resolve IClock with id \"Wall\""},
        {[&] { container->Resolve<IAlarm>(); },
         "Unable to resolve IAlarm: it is bound without a concrete type or source"},
        {[&] { container->Resolve<Sprites>(); },
         "Unable to resolve Sprites: 2 bindings match in one container"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveError(c.resolve), c.message);
    }
}

TEST(ContainerTest, CyclesAreReportedNotRecursedInto) {
    auto container = Container::Create();
    container->Bind<Barn>().AsSingle();
    container->Bind<Farm>().AsSingle();
    // Road asks for Farm, Farm for Barn, and Barn for Farm again. The repeated type is named
    // first, followed by the builds still under way.
    EXPECT_EQ(ResolveError([&] { container->Instantiate<Road>(); }),
              "Unable to resolve Farm while building Barn <- Farm <- Road: circular dependency");

    // Transient bindings have no instance slot to notice the cycle with.
    auto transient = Container::Create();
    transient->Bind<Barn>();
    transient->Bind<Farm>();
    EXPECT_EQ(ResolveError([&] { transient->Resolve<Farm>(); }),
              "Unable to resolve Farm while building Barn <- Farm: circular dependency");
}

TEST(ContainerTest, AFailedBuildCanBeRetriedOnceTheBindingExists) {
    auto container = Container::Create();
    container->Bind<Scheduler>().AsSingle();
    // The failed attempt must leave the single slot empty and not marked as being built. Otherwise
    // the second resolve would fail too, although IClock is bound by then.
    EXPECT_THROW(container->Resolve<Scheduler>(), ResolveException);
    container->Bind<IClock>().To<Clock>().AsSingle();
    EXPECT_EQ(container->Resolve<Scheduler>()->clock->Now(), 42);
}

// Holds its clock as a Lazy, so a Lamp can be built before, or even without, a binding for IClock.
class Lamp {
public:
    using Inject = Platform::Di::Inject<Lazy<IClock>>;
    explicit Lamp(Lazy<IClock> clock) : clock(std::move(clock)) {}
    Lazy<IClock> clock;
};

TEST(ContainerTest, LazyDependencyResolvesAtFirstUseFromTheBuildingContainer) {
    auto container = Container::Create();
    container->Bind<Lamp>().AsSingle();
    auto lamp = container->Resolve<Lamp>();  // IClock is not bound yet, as with scene scripts bound later
    EXPECT_FALSE(lamp->clock.IsValueCreated());

    container->Bind<IClock>().To<Clock>().AsSingle();
    // The arrow on the Lazy triggers the lookup. The next line shows that it yields the
    // container's own single clock and not a private copy.
    EXPECT_EQ(lamp->clock->Now(), 42);
    EXPECT_EQ(lamp->clock.Value(), container->Resolve<IClock>());
}

class IAlarmOnly {
public:
    virtual ~IAlarmOnly() = default;
};
// Needs an alarm nobody binds, so it cannot be built.
class BrokenClock : public IClock {
public:
    using Inject = Platform::Di::Inject<IAlarmOnly>;
    explicit BrokenClock(std::shared_ptr<IAlarmOnly> /*alarm*/) {}
    int Now() const override { return 0; }
};

TEST(ContainerTest, LazyTryValueIsNullUntilBoundAndStillThrowsWhenTheBoundObjectCannotBeBuilt) {
    auto container = Container::Create();
    container->Bind<Lamp>().AsSingle();
    auto lamp = container->Resolve<Lamp>();
    // A null answer is not remembered: once IClock is bound, the same Lazy finds it.
    EXPECT_EQ(lamp->clock.TryValue(), nullptr);
    EXPECT_FALSE(lamp->clock.IsValueCreated());

    container->Bind<IClock>().To<Clock>().AsSingle();
    ASSERT_NE(lamp->clock.TryValue(), nullptr);
    EXPECT_EQ(lamp->clock.TryValue(), container->Resolve<IClock>());

    auto broken = Container::Create();
    broken->Bind<IClock>().To<BrokenClock>().AsSingle();
    // Building the Lamp succeeds, since the clock that cannot be built is not touched until the
    // Lazy is used.
    auto other = broken->Instantiate<Lamp>();
    // IClock is bound here, so the failure to build it is raised and not reported as null, just as
    // with TryResolve.
    EXPECT_THROW((void)other->clock.TryValue(), Platform::Di::ResolveException);

    // With the container gone TryValue returns null, whereas Value throws in the same situation,
    // as the next case shows.
    broken.reset();
    EXPECT_EQ(other->clock.TryValue(), nullptr);
}

TEST(ContainerTest, LazyDependencyFailsClearlyOnceItsContainerIsGone) {
    auto container = Container::Create();
    auto lamp = container->Instantiate<Lamp>();
    // Releases the only owner of the container. The lamp came from Instantiate and is held by the
    // local pointer, so it survives with a Lazy that can no longer resolve.
    container.reset();
    // The message still names Lamp although its construction finished earlier, so the Lazy has to
    // remember who asked for it.
    EXPECT_EQ(ResolveError([&] { (void)lamp->clock.Value(); }),
              "Unable to resolve IClock while building Lamp: its container no longer exists");
}

// Hen owns its Egg, and the Egg points back through a Lazy. With a plain dependency in both
// directions neither could be built first.
class Hen;
class Egg {
public:
    using Inject = Platform::Di::Inject<Lazy<Hen>>;
    explicit Egg(Lazy<Hen> hen) : hen(std::move(hen)) {}
    Lazy<Hen> hen;
};
class Hen {
public:
    using Inject = Platform::Di::Inject<Egg>;
    explicit Hen(std::shared_ptr<Egg> egg) : egg(std::move(egg)) {}
    std::shared_ptr<Egg> egg;
};

TEST(ContainerTest, LazyBreaksACycleWithoutKeepingItAlive) {
    // Weak pointers watch both objects without keeping them alive, so they can show after the
    // block whether a loop of owners remains.
    std::weak_ptr<Container> weakContainer;
    std::weak_ptr<Hen> weakHen;
    {
        auto container = Container::Create();
        weakContainer = container;
        container->Bind<Egg>().AsSingle();
        container->Bind<Hen>().AsSingle();
        auto hen = container->Resolve<Hen>();
        weakHen = hen;
        // The back reference must be used before the block ends: only a resolved Lazy could hold
        // the Hen and close the loop Hen, Egg, Hen.
        EXPECT_EQ(hen->egg->hen.Value(), hen);
    }
    EXPECT_TRUE(weakContainer.expired());
    EXPECT_TRUE(weakHen.expired());
}

TEST(ContainerTest, LazyOfATransientBindingKeepsTheOneInstanceItMade) {
    auto container = Container::Create();
    container->Bind<IClock>().To<Clock>();
    auto lamp = container->Instantiate<Lamp>();
    // The container keeps no transient instance, so the Lazy has to hold the first one. Resolving
    // anew on each call would give two different clocks.
    EXPECT_EQ(lamp->clock.Value(), lamp->clock.Value());
}

// Receives its dependencies through Setup after construction. InjectMethod gets only the method,
// so what to inject follows from the parameter types.
class TaskBoard {
public:
    // Setup must be declared before the InjectMethod alias, because the alias takes its address
    // inside the class body.
    void Setup(std::shared_ptr<IClock> clock, Lazy<Scheduler> scheduler, Container& container) {
        this->clock = std::move(clock);
        this->scheduler = std::move(scheduler);
        this->container = &container;
        ++setups;
    }
    using InjectMethod = Platform::Di::InjectMethod<&TaskBoard::Setup>;
    std::shared_ptr<IClock> clock;
    Lazy<Scheduler> scheduler;
    Container* container = nullptr;
    int setups = 0;
};

// Here the dependencies are listed after the method, because a parameter of type shared_ptr cannot
// say that it is optional or which id it wants.
class AreaView {
public:
    void Setup(std::shared_ptr<IAlarm> alarm, std::shared_ptr<Sprites> sprites) {
        this->alarm = std::move(alarm);
        this->sprites = std::move(sprites);
    }
    using InjectMethod = Platform::Di::InjectMethod<&AreaView::Setup, Optional<IAlarm>, Id<"Board", Sprites>>;
    std::shared_ptr<IAlarm> alarm;
    std::shared_ptr<Sprites> sprites;
};

TEST(ContainerTest, InjectCallsTheSetUpMethodOfAnExistingObject) {
    auto container = Container::Create();
    container->Bind<IClock>().To<Clock>().AsSingle();
    container->Bind<Sprites>().WithId("Board").FromInstance(Sprites{"board"});

    TaskBoard board;
    // Scheduler is not bound in this container; the call still succeeds because that parameter is
    // lazy and is not used here.
    container->Inject(board);
    EXPECT_EQ(board.setups, 1);
    EXPECT_EQ(board.clock, container->Resolve<IClock>());
    EXPECT_EQ(board.container, container.get());

    AreaView area;
    container->Inject(area);
    EXPECT_EQ(area.alarm, nullptr);
    EXPECT_EQ(area.sprites->name, "board");
}

TEST(ContainerTest, BuiltObjectsGetTheirSetUpMethodCalledToo) {
    auto container = Container::Create();
    container->Bind<IClock>().To<Clock>().AsSingle();
    container->Bind<TaskBoard>().AsSingle();
    // Construction and set-up are one step for the caller, and the count shows that Setup ran
    // exactly once.
    EXPECT_EQ(container->Resolve<TaskBoard>()->setups, 1);
}

class SceneScript {
public:
    virtual ~SceneScript() = default;
};

// Deriving from Injectable lets the container get from a reference to another base, such as
// SceneScript, to Popup's own Setup.
class Popup : public SceneScript, public Platform::Di::Injectable<Popup> {
public:
    void Setup(std::shared_ptr<IClock> clock) { this->clock = std::move(clock); }
    using InjectMethod = Platform::Di::InjectMethod<&Popup::Setup>;
    std::shared_ptr<IClock> clock;
};

TEST(ContainerTest, InjectThroughABasePointerReachesTheConcreteSetUp) {
    auto container = Container::Create();
    container->Bind<IClock>().To<Clock>().AsSingle();
    Popup popup;
    SceneScript& script = popup;
    // The static type here is SceneScript, which declares no set-up method, so the concrete type
    // has to be found at run time.
    container->Inject(script);
    EXPECT_EQ(popup.clock, container->Resolve<IClock>());

    SceneScript plain;  // neither injectable nor with a set-up method: left alone
    container->Inject(plain);
}

TEST(ContainerTest, ConditionalBindingWinsForItsConsumerOnly) {
    auto container = Container::Create();
    container->Bind<IClock>().To<Clock>().AsSingle();
    // Both clocks are in one container, yet this is no clash: the conditional binding takes
    // precedence where its condition holds and is ignored elsewhere, including for a direct
    // resolve.
    container->Bind<IClock>().To<OtherClock>().AsSingle().WhenInjectedInto<Planner, Scheduler>();
    container->Bind<Scheduler>();
    container->Bind<Lamp>();

    EXPECT_EQ(container->Resolve<Scheduler>()->clock->Now(), 7);
    EXPECT_EQ(container->Resolve<Lamp>()->clock->Now(), 42);
    EXPECT_EQ(container->Resolve<IClock>()->Now(), 42);
}

// Decorator that takes the interface it implements and multiplies the inner result by ten.
class LoudClock : public IClock {
public:
    using Inject = Platform::Di::Inject<IClock>;
    explicit LoudClock(std::shared_ptr<IClock> inner) : inner(std::move(inner)) {}
    int Now() const override { return inner->Now() * 10; }
    std::shared_ptr<IClock> inner;
};

// Adds one to the inner result. Adding and multiplying do not commute, so the final number shows
// in which order the wrappers were applied.
class OffsetClock : public IClock {
public:
    using Inject = Platform::Di::Inject<IClock>;
    explicit OffsetClock(std::shared_ptr<IClock> inner) : inner(std::move(inner)) {}
    int Now() const override { return inner->Now() + 1; }
    std::shared_ptr<IClock> inner;
};

class IItemsController {
public:
    virtual ~IItemsController() = default;
};
class ItemsController : public IItemsController {
public:
    using Inject = Platform::Di::Inject<IClock, Lazy<IAlarm>>;
    ItemsController(std::shared_ptr<IClock> clock, Lazy<IAlarm> alarm)
        : clock(std::move(clock)), alarm(alarm) {}
    std::shared_ptr<IClock> clock;
    Lazy<IAlarm> alarm;
};

TEST(ContainerTest, ConditionsNamingAnInterfaceMatchTheClassesImplementingIt) {
    auto container = Container::Create();
    container->Bind<IClock>().To<Clock>().AsSingle();
    // The condition names an interface, while the object being built is an ItemsController; it has
    // to match because that class derives from the interface.
    container->Bind<IClock>().To<OtherClock>().AsSingle().WhenInjectedInto<IItemsController>();
    container->Bind<IAlarm>().To<Clock>().AsSingle();
    container->Decorate<IClock>().With<LoudClock>().WhenInjectedInto<IItemsController>();
    container->Bind<IItemsController>().To<ItemsController>().AsSingle();
    container->Bind<Scheduler>();

    auto items = std::static_pointer_cast<ItemsController>(container->Resolve<IItemsController>());
    // Both conditions hold for this consumer: OtherClock's 7 is chosen and then multiplied by ten.
    // Scheduler meets neither and gets the plain 42.
    EXPECT_EQ(items->clock->Now(), 70);
    EXPECT_EQ(container->Resolve<Scheduler>()->clock->Now(), 42);
}

TEST(ContainerTest, DecoratorWrapsOnlyWhereItsConditionHolds) {
    auto container = Container::Create();
    container->Bind<IClock>().To<Clock>().AsSingle();
    container->Decorate<IClock>().With<LoudClock>().WhenInjectedInto<Scheduler>();
    // Scheduler has no scope, so each resolve builds a new one. The equal clocks at the end
    // therefore come from the wrapper being kept, not from a kept Scheduler.
    container->Bind<Scheduler>();
    container->Bind<Lamp>();

    auto scheduler = container->Resolve<Scheduler>();
    EXPECT_EQ(scheduler->clock->Now(), 420);
    // The wrapper holds the same single clock that a direct resolve returns undecorated, because a
    // direct resolve is not an injection into Scheduler.
    EXPECT_EQ(std::static_pointer_cast<LoudClock>(scheduler->clock)->inner, container->Resolve<IClock>());
    EXPECT_EQ(container->Resolve<Lamp>()->clock->Now(), 42);
    EXPECT_EQ(container->Resolve<IClock>()->Now(), 42);
    // A decorated single instance stays one object.
    EXPECT_EQ(container->Resolve<Scheduler>()->clock, scheduler->clock);
}

TEST(ContainerTest, DecoratorsStackParentFirstThenInDeclarationOrder) {
    auto parent = Container::Create();
    parent->Bind<IClock>().To<Clock>().AsSingle();
    parent->Decorate<IClock>().With<OffsetClock>();
    auto child = parent->CreateSubContainer();
    child->Decorate<IClock>().With<LoudClock>();
    child->Decorate<IClock>().With<OffsetClock>();

    EXPECT_EQ(parent->Resolve<IClock>()->Now(), 43);
    // The parent's wrapper is innermost: 42 + 1 = 43, then the child's two in order, 43 * 10 = 430
    // and 430 + 1 = 431.
    EXPECT_EQ(child->Resolve<IClock>()->Now(), (42 + 1) * 10 + 1);
}

TEST(ContainerTest, CopiedBindingsGiveEachSubContainerItsOwnInstance) {
    auto root = Container::Create();
    root->Bind<IClock>().To<Clock>().AsSingle().CopyIntoAllSubContainers();
    root->Bind<IAlarm>().To<Clock>().AsCached().CopyIntoDirectSubContainers();
    // The clock binding is copied at every level, so root, child and grandchild each make their
    // own. The alarm binding is copied one level only, so the grandchild has none and uses the
    // child's instance.
    auto child = root->CreateSubContainer();
    auto grandchild = child->CreateSubContainer();

    EXPECT_NE(child->Resolve<IClock>(), root->Resolve<IClock>());
    EXPECT_NE(grandchild->Resolve<IClock>(), child->Resolve<IClock>());
    EXPECT_NE(child->Resolve<IAlarm>(), root->Resolve<IAlarm>());
    EXPECT_EQ(grandchild->Resolve<IAlarm>(), child->Resolve<IAlarm>());
    // The child sees its own copy of the binding and the original in the root.
    EXPECT_EQ(child->ResolveAll<IClock>().size(), 2u);
}

TEST(ContainerTest, NonLazyBindingsAreBuiltByResolveRootsInBindingOrder) {
    std::vector<std::string> built;
    auto container = Container::Create();
    // The inner method captures id by value because it runs later, after this lambda has returned.
    // The list is captured by reference and is declared before the container, so it outlives it.
    auto bind = [&](const std::string& id, bool nonLazy) {
        auto binding = container->Bind<Sprites>().WithId(id).AsSingle().FromMethod([&built, id] {
            built.push_back(id);
            return Sprites{id};
        });
        if (nonLazy) {
            binding.NonLazy();
        }
    };
    bind("first", true);
    bind("lazy", false);
    bind("second", true);
    bind("third", true);
    EXPECT_TRUE(built.empty());

    container->ResolveRoots();
    container->ResolveRoots();  // a second call builds nothing again
    // The binding named "lazy" is missing from the list because nothing asked for it.
    EXPECT_EQ(built, (std::vector<std::string>{"first", "second", "third"}));
}

struct Trace {
    std::vector<std::string> events;
};

// Writes an event when built and when destroyed. Holding the trace by shared_ptr keeps it valid
// for the event written in the destructor.
template <int N>
class Traced {
public:
    using Inject = Platform::Di::Inject<Trace>;
    explicit Traced(std::shared_ptr<Trace> trace) : trace(std::move(trace)) {
        this->trace->events.push_back("built " + std::to_string(N));
    }
    ~Traced() { trace->events.push_back("released " + std::to_string(N)); }
    std::shared_ptr<Trace> trace;
};

// Lists 2 before 1, the reverse of the order in which they are bound below, so the events tell the
// two orders apart.
class Pair {
public:
    using Inject = Platform::Di::Inject<Traced<2>, Traced<1>>;
    Pair(std::shared_ptr<Traced<2>>, std::shared_ptr<Traced<1>>) {}
};

TEST(ContainerTest, DependenciesAreBuiltInDeclarationOrderAndReleasedNewestFirst) {
    auto trace = std::make_shared<Trace>();
    {
        auto container = Container::Create();
        container->Bind<Trace>().FromInstance(trace);
        container->Bind<Traced<1>>().AsSingle();
        container->Bind<Traced<2>>().AsSingle();
        // This root is bound before Pair and is built first; Pair then pulls in 2 and 1, giving 3,
        // 2, 1. Release runs backwards from that, so an object goes before those built earlier,
        // which it may depend on.
        container->Bind<Traced<3>>().AsSingle().NonLazy();
        container->Bind<Pair>().AsSingle().NonLazy();
        container->ResolveRoots();
    }
    EXPECT_EQ(trace->events, (std::vector<std::string>{"built 3", "built 2", "built 1", "released 1",
                                                       "released 2", "released 3"}));
}

class IEngineLog {
public:
    virtual ~IEngineLog() = default;
};
class CrashLog : public IEngineLog {};
class LogChain {
public:
    using Inject = Platform::Di::Inject<All<IEngineLog>>;
    explicit LogChain(std::vector<std::shared_ptr<IEngineLog>> handlers) : handlers(std::move(handlers)) {}
    std::vector<std::shared_ptr<IEngineLog>> handlers;
};

TEST(ContainerTest, SubContainerResolveBuildsFromAPrivateChild) {
    auto container = Container::Create();
    // LogChain is bound twice: here, as what the outer container hands out, and inside the
    // callback, where it is really built. The handlers it collects are bound only in the private
    // child.
    container->Bind<LogChain>()
        .FromSubContainerResolve([](Container& sub) {
            sub.Bind<IEngineLog>().To<CrashLog>().AsCached();
            sub.Bind<LogChain>().AsSingle();
        })
        .AsSingle()
        .NonLazy();
    container->ResolveRoots();

    auto chain = container->Resolve<LogChain>();
    ASSERT_EQ(chain->handlers.size(), 1u);
    EXPECT_NE(dynamic_cast<CrashLog*>(chain->handlers[0].get()), nullptr);
    // The private child's bindings must not leak into the container that owns the outer binding.
    EXPECT_FALSE(container->HasBinding<IEngineLog>());
}

TEST(ContainerTest, ResolvingTheContainerGivesTheOneAsked) {
    auto parent = Container::Create();
    auto child = parent->CreateSubContainer();
    // A container answers for its own type without a binding, and the child gives itself and not
    // its parent.
    EXPECT_EQ(child->Resolve<Container>(), child);
    EXPECT_EQ(child->Parent(), parent.get());
}

// Gives a name whose enclosing scope has template arguments, with a nested scope inside the angle
// brackets.
template <class T>
struct Outer {
    struct Inner {};
};

TEST(ContainerTest, TypeNamesDropNamespacesAndEnclosingScopes) {
    struct Local {};
    using Platform::Di::TypeName;
    struct Case {
        const std::type_info& type;
        std::string name;
    };
    // Scopes are dropped inside template arguments as well, so shared_ptr keeps its argument but
    // loses both namespaces. For Inner the whole enclosing part goes, including the scope
    // separators within its brackets.
    const Case cases[] = {
        {typeid(Platform::Di::Container), "Container"},
        {typeid(IClock), "IClock"},
        {typeid(std::shared_ptr<Platform::Di::Container>), "shared_ptr<Container>"},
        {typeid(Outer<Platform::Di::Container>::Inner), "Inner"},
        {typeid(Local), "Local"},
        {typeid(int), "int"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypeName(c.type), c.name);
    }
}

}  // namespace
