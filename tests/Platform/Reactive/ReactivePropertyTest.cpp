/*
 * Pins down how properties and subjects tell their observers: what a new subscriber hears, in
 * which order a round goes, and how a stream ends. A property holds a value and repeats it to
 * newcomers, a subject only passes values on, and a read-only property keeps the latest value of
 * another stream. Much of the code covers calls made from inside a callback or after the source is
 * gone, where the order of events is easiest to break.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Reactive/ReactiveProperty.h"
#include "Platform/Reactive/ReadOnlyReactiveProperty.h"
#include "Platform/Reactive/Subject.h"

using namespace Platform::Reactive;
using Platform::Subscription;

TEST(ReactiveProperty, ASubscriberHearsTheCurrentValueThenOnlyChanges) {
    ReactiveProperty<int> level(3);
    std::vector<int> heard;
    const Subscription subscription = level.Subscribe([&](int value) { heard.push_back(value); });
    EXPECT_EQ(heard, std::vector<int>{3});
    // Writing an equal value is silent; only the forced write below tells observers the same 4
    // again.
    level.SetValue(3);
    EXPECT_EQ(heard, std::vector<int>{3});
    level.SetValue(4);
    EXPECT_EQ(heard, (std::vector<int>{3, 4}));
    level.SetValueAndForceNotify(4);
    EXPECT_EQ(heard, (std::vector<int>{3, 4, 4}));
    EXPECT_EQ(level.Value(), 4);
}

// The default value of a bool property is false, so subscribing logs "A0 B0". After the first
// observer leaves, the last write reaches B alone.
TEST(ReactiveProperty, ObserversAreToldInSubscriptionOrderUntilTheyUnsubscribe) {
    ReactiveProperty<bool> flag;
    std::string log;
    Subscription first = flag.Subscribe([&](bool value) { log += value ? "A1 " : "A0 "; });
    const Subscription second = flag.Subscribe([&](bool value) { log += value ? "B1 " : "B0 "; });
    flag.SetValue(true);
    first.Dispose();
    flag.SetValue(false);
    EXPECT_EQ(log, "A0 B0 A1 B1 B0 ");
    EXPECT_TRUE(flag.HasObservers());
}

// The clamp writes 10 while 15 is still being told. That write must wait until the view has heard
// 15; told at once, the view would hear 10 first and finish on the stale 15.
TEST(ReactiveProperty, AWriteFromAnObserverReachesEveryoneAfterTheRound) {
    ReactiveProperty<int> value(0);
    std::vector<std::string> log;
    const Subscription clamp = value.Subscribe([&](int v) {
        log.push_back("clamp " + std::to_string(v));
        if (v > 10) {
            value.SetValue(10);
        }
    });
    const Subscription view = value.Subscribe([&](int v) { log.push_back("view " + std::to_string(v)); });
    // Drops the two entries caused by subscribing, so that the log holds just the rounds set off
    // by 15.
    log.clear();
    value.SetValue(15);
    EXPECT_EQ(log, (std::vector<std::string>{"clamp 15", "view 15", "clamp 10", "view 10"}));
    EXPECT_EQ(value.Value(), 10);
}

TEST(ReactiveProperty, SubscriptionsMayOutliveTheProperty) {
    Subscription subscription;
    Observable<int> stream;
    {
        ReactiveProperty<int> property(1);
        subscription = property.Subscribe([](int) {});
        stream = property.AsObservable();
    }
    // The property is already destroyed here. Both the handle and the observable have to cope
    // without it, and a late subscriber is told of the end and not left waiting.
    subscription.Dispose();
    bool completed = false;
    const Subscription late = stream.Subscribe([](int) {}, [&] { completed = true; });
    EXPECT_TRUE(completed);
}

TEST(ReactiveProperty, DisposeCompletesObserversAndLateSubscribers) {
    ReactiveProperty<int> property(1);
    int completions = 0;
    const Subscription early = property.Subscribe([](int) {}, [&] { ++completions; });
    property.Dispose();
    const Subscription late = property.AsObservable().Subscribe(
        [](int) { FAIL() << "no value after the end"; }, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(property.HasObservers());
}

// The value travels with the move, and the source stays a working property that can be written and
// read again.
TEST(ReactiveProperty, AMovedFromPropertyStartsOver) {
    ReactiveProperty<int> source(7);
    ReactiveProperty<int> moved(std::move(source));
    EXPECT_EQ(moved.Value(), 7);
    source.SetValue(2);  // NOLINT(bugprone-use-after-move): reuse after move is defined here
    EXPECT_EQ(source.Value(), 2);
}

TEST(ReadOnlyReactiveProperty, FollowsItsSourceAndDropsRepeats) {
    Subject<int> source;
    ReadOnlyReactiveProperty<int> latest(source.AsObservable());
    // Without an initial value there is a state before the first one, which HasValue tells apart
    // from a held value.
    EXPECT_FALSE(latest.HasValue());
    std::vector<int> heard;
    const Subscription subscription = latest.Subscribe([&](int v) { heard.push_back(v); });
    EXPECT_TRUE(heard.empty());  // nothing to tell before the source speaks
    source.OnNext(5);
    source.OnNext(5);
    source.OnNext(6);
    EXPECT_EQ(heard, (std::vector<int>{5, 6}));
    EXPECT_TRUE(latest.HasValue());
    EXPECT_EQ(latest.Value(), 6);

    const IReadOnlyReactiveProperty<int>& view = latest;
    std::vector<int> late;
    // A latecomer gets the held 6 at once, also when it subscribes through the interface.
    const Subscription lateSubscription = view.Subscribe([&](int v) { late.push_back(v); });
    EXPECT_EQ(late, std::vector<int>{6});
}

TEST(ReadOnlyReactiveProperty, StartsFromItsInitialValueAndEndsWithItsSource) {
    Subject<std::string> source;
    ReadOnlyReactiveProperty<std::string> name(source.AsObservable(), std::string("none"));
    bool completed = false;
    std::vector<std::string> heard;
    const Subscription subscription = name.Subscribe(Observer<std::string>{
        [&](const std::string& v) { heard.push_back(v); }, nullptr, [&] { completed = true; }});
    // Equal to the initial value, so it is dropped: "none" was heard once, on subscribing.
    source.OnNext("none");
    source.OnCompleted();
    EXPECT_EQ(heard, std::vector<std::string>{"none"});
    EXPECT_TRUE(completed);
}

// The first ending wins. After the error, neither 2 nor the completion gets through, and someone
// who subscribes afterwards is told of that same error.
TEST(Subject, EndsOnceAndTellsLateSubscribersTheEnd) {
    Subject<int> subject;
    std::vector<std::string> log;
    const Subscription subscription = subject.Subscribe(
        Observer<int>{[&](int v) { log.push_back(std::to_string(v)); },
                      [&](std::exception_ptr) { log.push_back("error"); }, [&] { log.push_back("done"); }});
    subject.OnNext(1);
    subject.OnError(std::make_exception_ptr(std::runtime_error("x")));
    subject.OnNext(2);
    subject.OnCompleted();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "error"}));
    bool lateError = false;
    const Subscription late =
        subject.Subscribe(Observer<int>{nullptr, [&](std::exception_ptr) { lateError = true; }, nullptr});
    EXPECT_TRUE(lateError);
}

TEST(Subject, AnUnhandledErrorReachesWhoeverRaisedIt) {
    Subject<int> subject;
    // This subscriber has no error callback, so the exception comes out of OnError itself and is
    // not swallowed.
    const Subscription subscription = subject.Subscribe([](int) {});
    EXPECT_THROW(subject.OnError(std::make_exception_ptr(std::runtime_error("boom"))), std::runtime_error);
}

TEST(Subject, ObserversMayComeAndGoWhileBeingTold) {
    Subject<int> subject;
    std::vector<std::string> log;
    Subscription added;
    Subscription self;
    // The handle is filled before the callback can run, because a subject tells nothing while
    // being subscribed to. The callback goes on using its captures after disposing itself, so the
    // subject must keep it alive until it returns. The observer added during the round misses 1
    // and hears from 2 on.
    self = subject.Subscribe([&](int v) {
        log.push_back("self " + std::to_string(v));
        self.Dispose();
        added = subject.Subscribe([&](int w) { log.push_back("added " + std::to_string(w)); });
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, (std::vector<std::string>{"self 1", "added 2"}));
}

// The first callback destroys the subject in the middle of its own OnNext. The round must
// therefore not depend on the subject object, as the second observer is still to be told.
TEST(Subject, AnObserverMayDestroyTheSubject) {
    auto subject = std::make_unique<Subject<int>>();
    int heard = 0;
    const Subscription first = subject->Subscribe([&](int) {
        ++heard;
        subject.reset();
    });
    const Subscription second = subject->Subscribe([&](int) { ++heard; });
    subject->OnNext(1);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(subject, nullptr);
}
