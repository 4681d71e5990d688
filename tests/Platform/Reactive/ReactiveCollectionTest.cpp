/*
 * Checks what a reactive collection tells its observers about each change, and in which order. A
 * recorder subscribes to all the streams of a string collection and writes them into one log,
 * which a table of steps then compares after every change together with the resulting contents.
 * The remaining tests use single streams for the count, the state visible inside a callback,
 * rejected indices and the end of the streams.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Reactive/ReactiveCollection.h"

using namespace Platform::Reactive;
using Platform::Subscription;

namespace {

// Records every notification of a collection as text, in the order they arrive.
class Recorder {
public:
    explicit Recorder(const IReadOnlyReactiveCollection<std::string>& items) {
        subscriptions_.push_back(
            items.ObserveAdd().Subscribe([this](const CollectionAddEvent<std::string>& e) {
                Log("add " + std::to_string(e.index) + " " + e.value);
            }));
        subscriptions_.push_back(
            items.ObserveRemove().Subscribe([this](const CollectionRemoveEvent<std::string>& e) {
                Log("remove " + std::to_string(e.index) + " " + e.value);
            }));
        subscriptions_.push_back(
            items.ObserveMove().Subscribe([this](const CollectionMoveEvent<std::string>& e) {
                Log("move " + std::to_string(e.oldIndex) + "->" + std::to_string(e.newIndex) + " " + e.value);
            }));
        subscriptions_.push_back(
            items.ObserveReplace().Subscribe([this](const CollectionReplaceEvent<std::string>& e) {
                Log("replace " + std::to_string(e.index) + " " + e.oldValue + "->" + e.newValue);
            }));
        subscriptions_.push_back(items.ObserveReset().Subscribe([this](const Unit&) { Log("reset"); }));
        subscriptions_.push_back(items.ObserveCountChanged().Subscribe(
            [this](int count) { Log("count " + std::to_string(count)); }));
    }
    // Hands over the log and leaves it empty, so that each step sees only its own events. Calling
    // it twice for one step would lose them.
    std::vector<std::string> Take() { return std::exchange(log_, {}); }

private:
    void Log(std::string entry) { log_.push_back(std::move(entry)); }
    std::vector<std::string> log_;
    std::vector<Subscription> subscriptions_;
};

// The iterators do not convert to strings, so the braces pick the range constructor and copy the
// whole collection.
std::vector<std::string> Items(const ReactiveCollection<std::string>& collection) {
    return {collection.begin(), collection.end()};
}

}  // namespace

TEST(ReactiveCollection, EveryChangeIsToldWithItsIndices) {
    ReactiveCollection<std::string> items({"a", "b"});
    Recorder recorder(items);

    // One change, the notifications it must cause and the contents it must leave. Steps build on
    // each other: inserting or reordering one alters the indices expected by all that follow.
    struct Step {
        std::function<void()> change;
        std::vector<std::string> events;
        std::vector<std::string> after;
    };
    // The target of a move is the index the item has afterwards: moving z from 0 to 3 in z a b c
    // gives a b c z. Moves and replacements tell no count, and removing something absent tells
    // nothing. Clearing an empty collection still tells a reset, but no count, because that stayed
    // at 0.
    const std::vector<Step> steps = {
        {[&] { items.Add("c"); }, {"add 2 c", "count 3"}, {"a", "b", "c"}},
        {[&] { items.Insert(0, "z"); }, {"add 0 z", "count 4"}, {"z", "a", "b", "c"}},
        {[&] { items.Move(0, 3); }, {"move 0->3 z"}, {"a", "b", "c", "z"}},
        {[&] { items.Move(2, 1); }, {"move 2->1 c"}, {"a", "c", "b", "z"}},
        {[&] { EXPECT_TRUE(items.Remove("b")); }, {"remove 2 b", "count 3"}, {"a", "c", "z"}},
        {[&] { EXPECT_FALSE(items.Remove("missing")); }, {}, {"a", "c", "z"}},
        {[&] { items.RemoveAt(0); }, {"remove 0 a", "count 2"}, {"c", "z"}},
        {[&] { items.SetItem(1, "y"); }, {"replace 1 z->y"}, {"c", "y"}},
        {[&] { items.Clear(); }, {"reset", "count 0"}, {}},
        {[&] { items.Clear(); }, {"reset"}, {}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].change();
        EXPECT_EQ(recorder.Take(), steps[i].events) << "step " << i;
        EXPECT_EQ(Items(items), steps[i].after) << "step " << i;
    }
}

TEST(ReactiveCollection, CountChangesWithOrWithoutTheCurrentCount) {
    ReactiveCollection<int> numbers({1, 2, 3});
    std::vector<int> withCurrent;
    std::vector<int> changesOnly;
    // With true, the subscriber is given the current 3 at once; the other one hears first of the
    // change to 4.
    const Subscription a =
        numbers.ObserveCountChanged(true).Subscribe([&](int c) { withCurrent.push_back(c); });
    const Subscription b = numbers.ObserveCountChanged().Subscribe([&](int c) { changesOnly.push_back(c); });
    numbers.Add(4);
    numbers.SetItem(0, 9);  // no count change
    EXPECT_EQ(withCurrent, (std::vector<int>{3, 4}));
    EXPECT_EQ(changesOnly, std::vector<int>{4});
}

// Each entry packs the item at the told index and the count: 5 * 10 + 1, then 7 * 10 + 2. Telling
// before inserting would still show the old list, with 5 at index 0 and a count of 1.
TEST(ReactiveCollection, TheListAlreadyShowsAChangeWhenItIsTold) {
    ReactiveCollection<int> numbers;
    std::vector<int> seen;
    const Subscription subscription = numbers.ObserveAdd().Subscribe(
        [&](const CollectionAddEvent<int>& e) { seen.push_back(numbers[e.index] * 10 + numbers.Count()); });
    numbers.Add(5);
    numbers.Insert(0, 7);
    EXPECT_EQ(seen, (std::vector<int>{51, 72}));
}

TEST(ReactiveCollection, IndicesOutsideTheListAreProgrammingErrors) {
    ReactiveCollection<int> numbers({1});
    EXPECT_THROW(numbers.Insert(2, 0), std::out_of_range);
    EXPECT_THROW(numbers.Insert(-1, 0), std::out_of_range);
    EXPECT_THROW(numbers.RemoveAt(1), std::out_of_range);
    // The target of a move must be an existing index as well, and with one item only 0 is.
    EXPECT_THROW(numbers.Move(0, 1), std::out_of_range);
    EXPECT_THROW(numbers.SetItem(3, 0), std::out_of_range);
    // A rejected call leaves the collection as it was.
    EXPECT_EQ(numbers.Count(), 1);
}

TEST(ReactiveCollection, DisposeEndsEveryStream) {
    ReactiveCollection<int> numbers;
    int completed = 0;
    const Subscription add = numbers.ObserveAdd().Subscribe([](const auto&) {}, [&] { ++completed; });
    const Subscription reset = numbers.ObserveReset().Subscribe([](const auto&) {}, [&] { ++completed; });
    numbers.Dispose();
    EXPECT_EQ(completed, 2);
}
