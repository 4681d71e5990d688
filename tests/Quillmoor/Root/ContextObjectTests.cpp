/*
 * Pins down the lifetime rules of a context: how its cancellation token follows the parent, which
 * bindings stay hidden in its container, in what order objects are built and initialised, and how
 * disposal runs through a tree of children. Contexts come from one helper, and the order tests
 * install small recording classes that write to a journal held in the container, so a whole
 * sequence can be compared as one list. Where there are children, the journal is bound in the
 * parent alone and the children resolve it from there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/ILateDisposable.h"
#include "Platform/Di/ResolveException.h"
#include "Quillmoor/Root/ContextObject.h"
#include "Support/EngineFixture.h"

namespace {

using Platform::Async::CancellationToken;
using Platform::Di::Container;
using Tarnwick::Quillmoor::Root::ContextObject;

using Journal = std::vector<std::string>;

// An empty parent makes a root. The arguments change places on the way: callers name the parent
// first, while the factory takes the install action first.
std::shared_ptr<ContextObject> Build(const ContextObject::Parent& parent,
                                     const ContextObject::InstallAction& install = {}) {
    return ContextObject::CreateAndInitializeWithMethod(install, parent);
}

// Goes through the container instead of the context's own accessor, so the token binding is tested
// along with the token.
CancellationToken TokenOf(const ContextObject& context) {
    return *context.Container()->Resolve<CancellationToken>();
}

// Writes its life into a journal shared through the container.
class Recorder : public Platform::Di::IInitializable,
                 public Platform::IDisposable,
                 public Platform::Di::ILateDisposable {
public:
    Recorder(std::shared_ptr<Journal> journal, std::string name)
        : journal_(std::move(journal)), name_(std::move(name)) {
        // Uses the members because both parameters have been moved from by now.
        journal_->push_back(name_ + " built");
    }
    void Initialize() override { journal_->push_back(name_ + " initialised"); }
    void Dispose() override { journal_->push_back(name_ + " disposed"); }
    void LateDispose() override { journal_->push_back(name_ + " late-disposed"); }

private:
    std::shared_ptr<Journal> journal_;
    std::string name_;
};

// Each character pack is a distinct type, so one container can bind several recorders side by side
// and tell them apart.
template <char... Name>
class Named : public Recorder {
public:
    using Inject = Platform::Di::Inject<Journal>;
    // The braces build the string from single characters: Named<'A'> gets the name "A" and
    // journals "A built".
    explicit Named(std::shared_ptr<Journal> journal) : Recorder(std::move(journal), std::string{Name...}) {}
};

using A = Named<'A'>;
using B = Named<'B'>;
using C = Named<'C'>;
using D = Named<'D'>;

class ThrowingDisposable : public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<Journal>;
    explicit ThrowingDisposable(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void Dispose() override {
        // Written before the throw, so the journal shows that Dispose was reached even though it
        // failed.
        journal_->push_back("thrower disposed");
        throw std::runtime_error("dispose failed");
    }

private:
    std::shared_ptr<Journal> journal_;
};

TEST(ContextObjectTokens, ARootIsIndependentAndAChildFollowsItsParentOnly) {
    const auto rootA = Build({});
    const auto rootB = Build({});
    const auto child = Build(rootA);
    const auto sibling = Build(rootA);

    ASSERT_FALSE(rootA->ChildContexts().empty());
    // Both children hang on rootA in build order, so the sibling, built last, is at the back.
    EXPECT_EQ(rootA->ChildContexts().back(), sibling);
    EXPECT_TRUE(TokenOf(*rootA).CanBeCanceled());

    rootB->Dispose();
    // Resolved after the disposal, so the container has to go on answering for the token of a
    // context that is already disposed.
    EXPECT_TRUE(TokenOf(*rootB).IsCancellationRequested());
    EXPECT_FALSE(TokenOf(*rootA).IsCancellationRequested()) << "a root is linked to nothing";

    // Copied before the disposal, so the check afterwards asks nothing of the disposed child's
    // container.
    const CancellationToken childToken = TokenOf(*child);
    child->Dispose();
    EXPECT_TRUE(childToken.IsCancellationRequested());
    EXPECT_FALSE(TokenOf(*rootA).IsCancellationRequested()) << "a child never cancels its parent";
    EXPECT_FALSE(TokenOf(*sibling).IsCancellationRequested());

    const CancellationToken siblingToken = TokenOf(*sibling);
    rootA->Dispose();
    EXPECT_TRUE(siblingToken.IsCancellationRequested());
}

TEST(ContextObjectTokens, AWaitOnAChildTokenEndsWhenTheParentIsDisposed) {
    const auto parent = Build({});
    const auto child = Build(parent);
    bool cancelled = false;
    // Registered on the child's token alone, so the flag can turn true only if the parent's
    // disposal reaches the child.
    const auto registration = TokenOf(*child).Register([&] { cancelled = true; });

    parent->Dispose();

    EXPECT_TRUE(cancelled);
}

TEST(ContextObjectBindings, AChildResolvesItsOwnTokenAndContextAndHidesItsBindingsFromItsParent) {
    struct ChildOnly {};
    const auto parent = Build({});
    const auto child = Build(parent, [](Container& container) { container.Bind<ChildOnly>().AsSingle(); });

    // Parent and child each bind a ContextObject; the child's own binding must win over the one
    // further up the chain.
    EXPECT_EQ(child->Container()->Resolve<ContextObject>().get(), child.get());
    EXPECT_EQ(parent->Container()->Resolve<ContextObject>().get(), parent.get());
    EXPECT_TRUE(TokenOf(*child) == child->CancellationToken());
    // Without a token binding of its own, the child would resolve the parent's token and this
    // check would fail.
    EXPECT_FALSE(TokenOf(*child) == parent->CancellationToken());
    EXPECT_TRUE(TokenOf(*parent) == parent->CancellationToken());

    EXPECT_NE(child->Container()->TryResolve<ChildOnly>(), nullptr);
    // The same missing binding is asked for in two ways: TryResolve answers null, Resolve throws.
    EXPECT_EQ(parent->Container()->TryResolve<ChildOnly>(), nullptr);
    EXPECT_THROW((void)parent->Container()->Resolve<ChildOnly>(), Platform::Di::ResolveException);
}

TEST(ContextObjectBindings, EachContextHasItsOwnKernel) {
    const auto journal = std::make_shared<Journal>();
    const auto parent = Build({}, [&](Container& container) {
        container.BindInstance(journal);
        container.BindInterfacesAndSelfTo<A>().AsSingle();
    });
    const auto child =
        Build(parent, [](Container& container) { container.BindInterfacesAndSelfTo<B>().AsSingle(); });

    // A is already initialised when the child is built. A second "A initialised" in this list
    // would mean the child's kernel had picked up the parent's bindings.
    EXPECT_EQ(*journal, (Journal{"A built", "A initialised", "B built", "B initialised"}))
        << "the child's kernel initialises only the child's bindings";

    child->Dispose();
    EXPECT_EQ(journal->back(), "B late-disposed");
    // The parent's object must outlive the child, whose disposal ends B alone.
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "A disposed"), 0);
}

class ContextBuildOrder : public Platform::Testing::EngineFixture {};

TEST_F(ContextBuildOrder, BaseBindingsInstallNonLazyKernelThenInitialisationEachInBindingOrder) {
    const auto journal = std::make_shared<Journal>();
    const auto context = Build({}, [&](Container& container) {
        // Asked while the install action runs, so both answers show whether the base bindings were
        // made before it.
        journal->push_back(std::string("install sees its context: ") +
                           (container.HasLocalBinding<ContextObject>() ? "yes" : "no"));
        journal->push_back(std::string("install sees its token: ") +
                           (container.HasLocalBinding<CancellationToken>() ? "yes" : "no"));
        container.BindInstance(journal);
        container.BindInterfacesAndSelfTo<A>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<B>().AsSingle();
        container.BindInterfacesAndSelfTo<C>().AsSingle().NonLazy();
        journal->push_back("install done");
    });

    // A and C are NonLazy, so they are built right after the install and ahead of B, although B is
    // bound between them. B follows when the kernel needs it. Initialisation then goes back to
    // binding order: A, B, C.
    EXPECT_EQ(*journal,
              (Journal{"install sees its context: yes", "install sees its token: yes", "install done",
                       "A built", "C built", "B built", "A initialised", "B initialised", "C initialised"}));
}

TEST(ContextDisposal, ChildSubtreesInOrderThenCancelThenDisposablesThenLateDisposables) {
    const auto journal = std::make_shared<Journal>();
    const auto parent = Build({}, [&](Container& container) {
        container.BindInstance(journal);
        container.BindInterfacesAndSelfTo<A>().AsSingle();
    });
    const auto child1 =
        Build(parent, [](Container& container) { container.BindInterfacesAndSelfTo<B>().AsSingle(); });
    const auto grandchild =
        Build(child1, [](Container& container) { container.BindInterfacesAndSelfTo<C>().AsSingle(); });
    const auto child2 =
        Build(parent, [](Container& container) { container.BindInterfacesAndSelfTo<D>().AsSingle(); });
    const auto registration =
        parent->CancellationToken().Register([&] { journal->push_back("parent cancelled"); });
    // Drops the entries from building and initialising, so the list below holds the disposal
    // alone.
    journal->clear();

    parent->Dispose();

    // The deepest context goes first: the grandchild's C, then child1's B, then child2's D. Only
    // after both subtrees are gone is the parent's token cancelled, and its own A is disposed
    // last.
    EXPECT_EQ(*journal,
              (Journal{"C disposed", "C late-disposed", "B disposed", "B late-disposed", "D disposed",
                       "D late-disposed", "parent cancelled", "A disposed", "A late-disposed"}));
    EXPECT_TRUE(parent->ChildContexts().empty());
    EXPECT_TRUE(child1->ChildContexts().empty());
}

TEST(ContextDisposal, WithoutChildrenDisposeChildContextsChangesNothing) {
    const auto context = Build({});
    context->DisposeChildContexts();
    EXPECT_TRUE(context->ChildContexts().empty());
    // Disposing the children must leave the context itself running, so its token stays live.
    EXPECT_FALSE(context->CancellationToken().IsCancellationRequested());
}

// The engine fixture supplies the captured log in which these tests count exceptions.
class ContextDisposalFailure : public Platform::Testing::EngineFixture {};

TEST_F(ContextDisposalFailure, AFailingChildStillLetsTheOthersGoClearsTheListAndRethrows) {
    const auto journal = std::make_shared<Journal>();
    const auto parent = Build({}, [&](Container& container) { container.BindInstance(journal); });
    const auto failing = Build(parent, [](Container& container) {
        // Bound ahead of A, so A's entries show that the failing context went on after the throw.
        container.BindInterfacesTo<ThrowingDisposable>().AsSingle();
        container.BindInterfacesAndSelfTo<A>().AsSingle();
    });
    const auto healthy =
        Build(parent, [](Container& container) { container.BindInterfacesAndSelfTo<B>().AsSingle(); });
    const CancellationToken failingToken = TokenOf(*failing);
    journal->clear();

    EXPECT_THROW(
        {
            try {
                parent->DisposeChildContexts();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "dispose failed");
                // The inner catch is there to check the message, which EXPECT_THROW cannot do;
                // rethrowing lets the outer macro still see the exception.
                throw;
            }
        },
        std::runtime_error);

    EXPECT_EQ(*journal,
              (Journal{"thrower disposed", "A disposed", "A late-disposed", "B disposed", "B late-disposed"}))
        << "the failing child finishes its own disposal and the next child is still disposed";
    EXPECT_TRUE(failingToken.IsCancellationRequested());
    EXPECT_TRUE(parent->ChildContexts().empty()) << "nothing half-disposed stays listed for the next restart";
    // One failing child gives one log entry, although the same exception is also rethrown to the
    // caller.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "dispose failed"), 1);
}

TEST_F(ContextDisposalFailure, EveryFailingChildIsLoggedAndTheFirstIsRethrown) {
    const auto journal = std::make_shared<Journal>();
    const auto parent = Build({}, [&](Container& container) { container.BindInstance(journal); });
    // The test keeps no reference to these children and reaches them through the parent alone.
    for (int i = 0; i < 2; ++i) {
        (void)Build(parent, [](Container& container) {
            container.BindInterfacesTo<ThrowingDisposable>().AsSingle();
        });
    }

    EXPECT_THROW(parent->DisposeChildContexts(), std::runtime_error);

    // The first failure must not end the loop: both children are disposed and both errors logged,
    // while a single exception leaves the call.
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "thrower disposed"), 2);
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "dispose failed"), 2);
    EXPECT_TRUE(parent->ChildContexts().empty());
}

}  // namespace
