/*
 * Tests an event that calls its handlers in the order they subscribed, where the Subscription
 * handed back decides how long a handler stays. The harder cases change the event in the middle of
 * Invoke: a handler adds or removes others, invokes again, clears the list, throws or destroys the
 * event itself. Logs and counters captured by reference show who ran. The subscriptions are kept
 * in variables because dropping one would unsubscribe its handler.
 */
#include "Platform/Core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using Platform::Event;
using Platform::Subscription;

TEST(Event, DeliversArgumentsToHandlersInSubscriptionOrder) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    Subscription a =
        event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    Subscription b =
        event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Invoke(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, DisposingOrDestroyingTheSubscriptionUnsubscribes) {
    Event<> event;
    int a = 0, b = 0, c = 0;
    Subscription first = event.Subscribe([&] { ++a; });
    std::optional<Subscription> second = event.Subscribe([&] { ++b; });
    Subscription third = event.Subscribe([&] { ++c; });
    first.Dispose();
    second.reset();
    third.Detach();  // lives as long as the event
    event.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(event.Count(), 1u);
    first.Dispose();  // a second dispose does nothing
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, HandlerAddedDuringDeliveryFirstRunsAtTheNext) {
    Event<> event;
    std::vector<std::string> calls;
    // Keeps the new subscriptions alive; a discarded one would unsubscribe "late" before it ever
    // ran.
    std::vector<Subscription> added;
    Subscription adder = event.Subscribe([&] {
        calls.push_back("adder");
        added.push_back(event.Subscribe([&] { calls.push_back("late"); }));
    });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    // Otherwise the second round would log "adder" again and subscribe yet another handler.
    adder.Dispose();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "late"}));
}

TEST(Event, HandlerRemovedDuringDeliveryIsNotCalledAfterwards) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared empty up front because the lambdas below refer to later and self before these
    // receive their subscriptions.
    Subscription later;
    Subscription self;
    Subscription first = event.Subscribe([&] {
        calls.push_back("first");
        later.Dispose();
    });
    self = event.Subscribe([&] {
        calls.push_back("self");
        self.Dispose();  // unsubscribing itself while running
    });
    later = event.Subscribe([&] { calls.push_back("later"); });
    Subscription last = event.Subscribe([&] { calls.push_back("last"); });

    event.Invoke();
    // later was subscribed when the delivery began, but first removed it before its turn, so it is
    // skipped. self completes its own call and is missing only from the next round.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "last"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, NestedDeliveryAndClearDuringDelivery) {
    Event<int> event;
    std::vector<int> calls;
    Subscription reenter = event.Subscribe([&](int depth) {
        calls.push_back(depth);
        if (depth == 0) {
            event.Invoke(1);
        }
    });
    Subscription clearer = event.Subscribe([&](int depth) {
        calls.push_back(10 + depth);
        if (depth == 0) {
            event.Clear();
        }
    });
    Subscription never = event.Subscribe([&](int depth) { calls.push_back(20 + depth); });

    // The outer reenter logs 0 and its nested round logs 1, 11 and 21; then the outer clearer logs
    // 10 and clears, so 20 never appears.
    event.Invoke(0);
    // The nested delivery reaches everyone; the outer one stops at Clear.
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 11, 21, 10}));
    EXPECT_EQ(event.Count(), 0u);
    calls.clear();
    event.Invoke(0);
    EXPECT_TRUE(calls.empty());
    never.Dispose();  // already cleared: harmless
}

TEST(Event, OwnerDestroyedDuringDeliveryStopsItSafely) {
    // Held by a unique_ptr so that a handler can destroy the event while Invoke is still running.
    // From then on Invoke must not touch the event's members, and next must not be called.
    auto owner = std::make_unique<Event<>>();
    int after = 0;
    Subscription killer = owner->Subscribe([&] { owner.reset(); });
    Subscription next = owner->Subscribe([&] { ++after; });
    owner->Invoke();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 0);
    killer.Dispose();  // the event is gone: these are no-ops
    next.Dispose();
}

TEST(Event, AThrowingHandlerStopsDeliveryAndLeavesTheEventUsable) {
    Event<> event;
    int calls = 0;
    bool fail = true;
    Subscription thrower = event.Subscribe([&] {
        if (fail) {
            throw std::runtime_error("boom");
        }
    });
    Subscription counter = event.Subscribe([&] { ++calls; });
    // The exception passes through Invoke to the caller, so counter, which subscribed later, is
    // not reached in this round.
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(calls, 0);

    fail = false;
    thrower.Dispose();
    EXPECT_EQ(event.Count(), 1u);
    // Shows that the exception did not leave the event stuck in the middle of a delivery.
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(Event, SubscriptionsFollowAMovedEvent) {
    Event<int> original;
    int total = 0;
    Subscription sub = original.Subscribe([&](int n) { total += n; });
    Event<int> moved = std::move(original);
    moved.Invoke(5);
    EXPECT_EQ(total, 5);
    // sub was made by original but has to find its handler in moved; the total staying at 5 proves
    // that it does.
    sub.Dispose();
    moved.Invoke(5);
    EXPECT_EQ(total, 5);
    EXPECT_EQ(moved.Count(), 0u);
}

TEST(Event, EmptyHandlerIsRejected) {
    Event<> event;
    EXPECT_THROW((void)event.Subscribe(nullptr), std::invalid_argument);
    EXPECT_EQ(event.Count(), 0u);
}
