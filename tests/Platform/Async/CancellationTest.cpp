/*
 * Pins down the contract between a CancellationTokenSource, the tokens it hands out and the
 * Subscriptions that keep callbacks registered. Tests register callbacks that write to locals,
 * cancel or dispose the source, and check what ran. RegistrationCount is used to show that entries
 * are removed, including those a linked source holds on its parents. Callbacks run synchronously
 * inside Cancel, so results can be checked on the next line.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"

namespace {

using Platform::Subscription;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;

TEST(Cancellation, CallbacksRunOnceInRegistrationOrder) {
    CancellationTokenSource cts;
    std::vector<std::string> log;
    Subscription a = cts.Token().Register([&] { log.push_back("a"); });
    Subscription b = cts.Token().Register([&] { log.push_back("b"); });
    cts.Cancel();
    // The second call must change nothing: the log still holds one "a" and one "b".
    cts.Cancel();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(cts.Token().IsCancellationRequested());
    EXPECT_EQ(cts.RegistrationCount(), 0u);

    // Registering on a canceled token runs the callback at once, inside Register, and the returned
    // subscription is already inactive.
    Subscription late = cts.Token().Register([&] { log.push_back("late"); });
    EXPECT_EQ(log.back(), "late");
    EXPECT_FALSE(late.IsActive());
}

TEST(Cancellation, DisposedRegistrationIsNotCalledEvenMidCancel) {
    CancellationTokenSource cts;
    std::vector<std::string> log;
    // Declared before the first callback so that the lambda can capture it by reference; it is
    // assigned below, before Cancel runs the lambda.
    Subscription second;
    Subscription first = cts.Token().Register([&] {
        log.push_back("first");
        second.Dispose();
    });
    second = cts.Token().Register([&] { log.push_back("second"); });
    Subscription gone = cts.Token().Register([&] { log.push_back("gone"); });
    gone.Dispose();
    // Three were registered and one disposed, leaving two. During Cancel the first callback then
    // disposes the second, which must be skipped although cancellation is already under way.
    EXPECT_EQ(cts.RegistrationCount(), 2u);
    cts.Cancel();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}

TEST(Cancellation, AThrowingCallbackDoesNotStopTheOthers) {
    CancellationTokenSource cts;
    int ran = 0;
    Subscription a = cts.Token().Register([] { throw std::runtime_error("first"); });
    Subscription b = cts.Token().Register([&] { ++ran; });
    Subscription c = cts.Token().Register([] { throw std::runtime_error("second"); });
    // Cancel runs the remaining callbacks before it rethrows. Of the two exceptions, the earlier
    // registration's wins, and the counter shows that the callback between them still ran.
    try {
        cts.Cancel();
        FAIL() << "expected the first callback's exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }
    EXPECT_EQ(ran, 1);
}

TEST(Cancellation, NoneTokenIsNeverCanceled) {
    const CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    // A token that can never be canceled has no use for a callback, so registering gives an
    // inactive subscription.
    EXPECT_FALSE(none.Register([] {}).IsActive());
}

TEST(Cancellation, ThrowIfCancellationRequestedThrowsOnceCanceled) {
    CancellationTokenSource cts;
    const CancellationToken token = cts.Token();
    EXPECT_TRUE(token.CanBeCanceled());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    cts.Cancel();
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST(Cancellation, LinkedSourceFollowsAnyParent) {
    CancellationTokenSource app;
    CancellationTokenSource game;
    // None is accepted among the parents and adds no way to be canceled.
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(
        app.Token(), game.Token(), CancellationToken::None());
    bool heard = false;
    Subscription s = linked.Token().Register([&] { heard = true; });
    // Cancellation passes from a parent down to the linked source, but not across to the other
    // parent, so app stays uncanceled.
    game.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_TRUE(heard);
    EXPECT_FALSE(app.IsCancellationRequested());
    // A canceled child no longer listens to its parents.
    EXPECT_EQ(app.RegistrationCount(), 0u);
}

TEST(Cancellation, LinkedToAnAlreadyCanceledTokenStartsCanceled) {
    CancellationTokenSource parent;
    parent.Cancel();
    const CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    EXPECT_TRUE(linked.IsCancellationRequested());
}

TEST(Cancellation, DisposingALinkedSourceUnregistersFromItsParents) {
    CancellationTokenSource parent;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    EXPECT_EQ(parent.RegistrationCount(), 1u);
    linked.Dispose();
    EXPECT_EQ(parent.RegistrationCount(), 0u);
    // After disposal the link is cut, so canceling the parent no longer reaches the child.
    parent.Cancel();
    EXPECT_FALSE(linked.IsCancellationRequested());

    CancellationTokenSource parent2;
    {
        // Leaving the scope must unregister from the parent just as an explicit Dispose does;
        // otherwise the parent would keep an entry for a destroyed child.
        const CancellationTokenSource scoped =
            CancellationTokenSource::CreateLinkedTokenSource({parent2.Token()});
        EXPECT_EQ(parent2.RegistrationCount(), 1u);
    }
    EXPECT_EQ(parent2.RegistrationCount(), 0u);
}

TEST(Cancellation, DisposedSourceDropsItsCallbacksAndIgnoresCancel) {
    CancellationTokenSource cts;
    bool ran = false;
    Subscription s = cts.Token().Register([&] { ran = true; });
    cts.Dispose();
    EXPECT_TRUE(cts.IsDisposed());
    EXPECT_EQ(cts.RegistrationCount(), 0u);
    // Disposal wins over a later Cancel: the callback stays silent and the source does not even
    // report itself as canceled.
    cts.Cancel();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(cts.IsCancellationRequested());
}

TEST(Cancellation, ACallbackMayDestroyItsSource) {
    auto cts = std::make_unique<CancellationTokenSource>();
    int ran = 0;
    // The first callback destroys the source while its Cancel is still on the call stack. The
    // count of 2 shows that the second callback still runs, so the loop over callbacks must not
    // depend on the source object staying alive.
    Subscription a = cts->Token().Register([&] {
        ++ran;
        cts.reset();
    });
    Subscription b = cts->Token().Register([&] { ++ran; });
    cts->Cancel();
    EXPECT_FALSE(cts);
    EXPECT_EQ(ran, 2);
}

}  // namespace
