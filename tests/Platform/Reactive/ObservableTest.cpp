/*
 * Pushes values by hand through subjects, properties and events, and checks what comes out of the
 * operators built on them. The sources deliver synchronously, so each expectation can follow
 * directly after the push that causes it. A property speaks already while being subscribed to,
 * whereas a subject stays silent until its next value, and several tests depend on that
 * difference. HasObservers shows whether a chain has let go of its source.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Reactive/Observables.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Platform/Reactive/Subject.h"

using namespace Platform::Reactive;
using Platform::Subscription;

// Order matters here. Where leaves 1 1 2 2 3 3 1, DistinctUntilChanged makes that 1 2 3 1, and
// Skip drops the first 1. Because -1 is filtered out before the comparison, the 3s around it count
// as a repeat; with the two operators swapped, 3 would be heard twice.
TEST(Observable, OperatorsChainLeftToRight) {
    Subject<int> numbers;
    std::vector<std::string> heard;
    const Subscription subscription = numbers.AsObservable()
                                          .Where([](int v) { return v >= 0; })
                                          .DistinctUntilChanged()
                                          .Skip(1)
                                          .Select([](int v) { return "#" + std::to_string(v); })
                                          .Subscribe([&](const std::string& v) { heard.push_back(v); });
    for (int v : {1, 1, -5, 2, 2, 3, -1, 3, 1}) {
        numbers.OnNext(v);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"#2", "#3", "#1"}));
}

// The skip counter belongs to the subscription, not to the shared observable. The first subscriber
// spends its skip on 1, the later one on 2, so a counter held in common would wrongly let the
// second hear 2.
TEST(Observable, EachSubscriptionCountsOnItsOwn) {
    Subject<int> numbers;
    const Observable<int> skipped = numbers.AsObservable().Skip(1);
    std::vector<int> first;
    std::vector<int> second;
    const Subscription a = skipped.Subscribe([&](int v) { first.push_back(v); });
    numbers.OnNext(1);
    const Subscription b = skipped.Subscribe([&](int v) { second.push_back(v); });
    numbers.OnNext(2);
    numbers.OnNext(3);
    EXPECT_EQ(first, (std::vector<int>{2, 3}));
    EXPECT_EQ(second, std::vector<int>{3});
}

TEST(Observable, TakeCompletesAndLetsGoOfItsSource) {
    ReactiveProperty<int> property(1);
    std::vector<int> heard;
    bool completed = false;
    // The property delivers 1 inside Subscribe, before the subscription has been returned. Take
    // therefore has to finish and release the source even though no handle for it exists yet.
    const Subscription once = property.AsObservable().Take(1).Subscribe([&](int v) { heard.push_back(v); },
                                                                        [&] { completed = true; });
    EXPECT_EQ(heard, std::vector<int>{1});  // the current value, delivered while subscribing
    EXPECT_TRUE(completed);
    EXPECT_FALSE(property.HasObservers());

    Subject<int> numbers;
    heard.clear();
    Subscription two = numbers.AsObservable().Take(2).Subscribe([&](int v) { heard.push_back(v); });
    numbers.OnNext(5);
    // One of the two values is still owed, so the source must stay attached until 6 arrives; 7
    // then finds nobody listening.
    EXPECT_TRUE(numbers.HasObservers());
    numbers.OnNext(6);
    numbers.OnNext(7);
    EXPECT_EQ(heard, (std::vector<int>{5, 6}));
    EXPECT_FALSE(numbers.HasObservers());
}

TEST(Observable, DisposingTheSubscriptionStopsDelivery) {
    Subject<int> numbers;
    int heard = 0;
    Subscription subscription =
        numbers.AsObservable().Select([](int v) { return v * 2; }).Subscribe([&](int) { ++heard; });
    numbers.OnNext(1);
    // Disposing the end of the chain must reach through Select to the subject, or the subject
    // would keep a dead observer.
    subscription.Dispose();
    numbers.OnNext(2);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(numbers.HasObservers());
}

// The property offers 1 at once, but nothing can be combined until the subject has spoken too.
// From then on a change on either side pairs with the latest value of the other: level 2 meets the
// old name, then "max" meets level 2.
TEST(Observable, CombineLatestWaitsForEverySourceThenFollowsEach) {
    ReactiveProperty<int> level(1);
    Subject<std::string> name;
    std::vector<std::string> heard;
    const Subscription subscription =
        CombineLatest(level.AsObservable(), name.AsObservable(), [](int l, const std::string& n) {
            return n + ":" + std::to_string(l);
        }).Subscribe([&](const std::string& v) { heard.push_back(v); });
    EXPECT_TRUE(heard.empty());
    name.OnNext("tilda");
    level.SetValue(2);
    name.OnNext("max");
    EXPECT_EQ(heard, (std::vector<std::string>{"tilda:1", "tilda:2", "max:2"}));
}

TEST(Observable, CombineLatestOfManyCompletesWhenASourceEndsSilent) {
    ReactiveProperty<bool> a(false);
    ReactiveProperty<bool> b(true);
    Subject<bool> c;
    std::vector<std::vector<bool>> heard;
    bool completed = false;
    const Subscription subscription =
        CombineLatest(std::vector<Observable<bool>>{a.AsObservable(), b.AsObservable(), c.AsObservable()})
            .Subscribe([&](const std::vector<bool>& v) { heard.push_back(v); }, [&] { completed = true; });
    // Two of the three sources already hold values, so this push completes the first set. The
    // order in the vector is that of the sources, not of arrival.
    c.OnNext(true);
    a.SetValue(true);
    EXPECT_EQ(heard, (std::vector<std::vector<bool>>{{false, true, true}, {true, true, true}}));

    Subject<bool> silent;
    bool silentCompleted = false;
    const Subscription other =
        CombineLatest(std::vector<Observable<bool>>{a.AsObservable(), silent.AsObservable()})
            .Subscribe([](const std::vector<bool>&) {}, [&] { silentCompleted = true; });
    // A source that ends without a value makes a combination impossible for good, so the result
    // completes although the property beside it is still alive.
    silent.OnCompleted();
    EXPECT_TRUE(silentCompleted);
    EXPECT_FALSE(completed);
}

TEST(Observable, MergeDeliversEveryValueOfEverySource) {
    ReactiveProperty<bool> gifting(false);
    ReactiveProperty<bool> waves(false);
    Subject<bool> general;
    std::vector<bool> heard;
    bool completed = false;
    const Subscription subscription =
        Merge(gifting.AsObservable(), waves.AsObservable(), general.AsObservable())
            .Subscribe([&](bool v) { heard.push_back(v); }, [&] { completed = true; });
    // Both properties give their current value while being subscribed to and the subject gives
    // none. Equal values are passed on, since merging does not remove repeats.
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
    waves.SetValue(true);
    general.OnNext(false);
    EXPECT_EQ(heard, (std::vector<bool>{false, false, true, false}));
    // Merging ends only with its last source: two of three are finished here and the result is
    // still open.
    gifting.Dispose();
    waves.Dispose();
    EXPECT_FALSE(completed);
    general.OnCompleted();
    EXPECT_TRUE(completed);
}

TEST(Observable, ErrorsTravelDownTheChain) {
    Subject<int> numbers;
    std::string error;
    const Subscription subscription = numbers.AsObservable()
                                          .Select([](int v) { return v + 1; })
                                          .Where([](int) { return true; })
                                          .Subscribe([](int) {},
                                                     [&](std::exception_ptr e) {
                                                         // An exception_ptr cannot be read directly;
                                                         // rethrowing and catching it is the way to its
                                                         // message.
                                                         try {
                                                             std::rethrow_exception(e);
                                                         } catch (const std::exception& ex) {
                                                             error = ex.what();
                                                         }
                                                     },
                                                     [] {});
    numbers.OnError(std::make_exception_ptr(std::runtime_error("lost connection")));
    EXPECT_EQ(error, "lost connection");
}

// The value type follows the number of event arguments: none gives Unit, one gives the argument
// itself, two give a tuple.
TEST(Observable, FromEventTurnsRaisesIntoValues) {
    Platform::Event<> tapped;
    Platform::Event<int> scored;
    Platform::Event<int, std::string> named;
    int taps = 0;
    std::vector<int> scores;
    std::vector<std::tuple<int, std::string>> names;
    Subscription a = FromEvent(tapped).Subscribe([&](const Unit&) { ++taps; });
    const Subscription b = FromEvent(scored).Subscribe([&](int v) { scores.push_back(v); });
    const Subscription c =
        FromEvent(named).Subscribe([&](const std::tuple<int, std::string>& v) { names.push_back(v); });
    tapped.Invoke();
    scored.Invoke(3);
    named.Invoke(1, "x");
    a.Dispose();
    tapped.Invoke();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(scores, std::vector<int>{3});
    EXPECT_EQ(names, (std::vector<std::tuple<int, std::string>>{{1, "x"}}));
    // Disposing must also take the handler off the event, not merely silence it.
    EXPECT_EQ(tapped.Count(), 0u);
}

TEST(Observable, SmallFactories) {
    std::vector<int> heard;
    int completions = 0;
    const Subscription r = Return(4).Subscribe([&](int v) { heard.push_back(v); }, [&] { ++completions; });
    const Subscription e = Empty<int>().Subscribe([&](int v) { heard.push_back(v); }, [&] { ++completions; });
    const Subscription n = Never<int>().Subscribe([&](int v) { heard.push_back(v); }, [&] { ++completions; });
    EXPECT_EQ(heard, std::vector<int>{4});
    // Return and Empty each complete once, the former after its value; Never neither delivers nor
    // completes.
    EXPECT_EQ(completions, 2);
}
