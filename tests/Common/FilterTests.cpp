/*
 * Tests single filters, which yield accepted items lazily, and filter lists, which run filters in
 * order over collected results. RuleFilter writes each hook and predicate call into a journal
 * shared through the fixture, so tests can check the order and number of calls as well as the
 * items. The pass-through option, which returns the whole input when a filter accepts nothing, is
 * tried both alone and in chains.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Utility/Filter.h"
#include "Common/Utility/FilterList.h"

namespace {

using Tarnwick::Utility::Filter::Filter;
using Tarnwick::Utility::Filter::FilterList;
using Items = std::vector<int>;

// A filter whose rule is a function; it records every hook and predicate call in a shared journal.
class RuleFilter final : public Filter<int> {
public:
    RuleFilter(std::string name, std::function<bool(int)> rule,
               std::shared_ptr<std::vector<std::string>> journal)
        : name_(std::move(name)), rule_(std::move(rule)), journal_(std::move(journal)) {}

protected:
    bool Predicate(const int& item) override {
        // Logged before the rule runs, so the entry exists even if the rule throws.
        journal_->push_back(name_ + ":" + std::to_string(item));
        return rule_(item);
    }
    void OnBeforeExecute(const std::vector<int>& input) override {
        // Records the input size, which shows what a filter in a list was given: "none:hook(3)"
        // means it received three items.
        journal_->push_back(name_ + ":hook(" + std::to_string(input.size()) + ")");
    }

private:
    std::string name_;
    std::function<bool(int)> rule_;
    std::shared_ptr<std::vector<std::string>> journal_;
};

class FilterFixture : public ::testing::Test {
protected:
    std::shared_ptr<RuleFilter> Make(std::string name, std::function<bool(int)> rule) {
        return std::make_shared<RuleFilter>(std::move(name), std::move(rule), journal);
    }
    // Walking the sequence is what runs the filter, so one call is one full pass. The forwarding
    // reference takes both a temporary and a named sequence that is walked again.
    static Items Collect(auto&& sequence) {
        Items out;
        for (int item : sequence) {
            out.push_back(item);
        }
        return out;
    }

    // googletest builds a new fixture for each test, so the journal starts empty. Filters made
    // within one test share it, which keeps their calls in one timeline.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(FilterFixture, KeepsAcceptedItemsWhetherOrNotPassThroughIsOn) {
    const Items input{1, 2, 3, 4};
    for (bool passThrough : {false, true}) {
        // A new filter each round. Since 2 and 4 are accepted, the fallback must not add anything
        // in the second round.
        auto even = Make("even", [](int v) { return v % 2 == 0; });
        if (passThrough) {
            even->PassInputThroughOnEmptyResults();
        }
        EXPECT_EQ(Collect(even->Execute(input)), (Items{2, 4}));
    }
}

TEST_F(FilterFixture, RejectingEverythingYieldsNothingOrTheWholeInput) {
    const Items input{3, 1, 2};
    auto none = Make("none", [](int) { return false; });
    EXPECT_TRUE(Collect(none->Execute(input)).empty());
    none->PassInputThroughOnEmptyResults();
    // The fallback keeps the input's own order: 3, 1, 2.
    EXPECT_EQ(Collect(none->Execute(input)), input);
    const Items empty;
    // With an empty input the fallback has nothing to pass on either, so the result stays empty.
    EXPECT_TRUE(Collect(none->Execute(empty)).empty());
}

TEST_F(FilterFixture, HookRunsOncePerPassAndNeverBeforeTheFirstAdvance) {
    const Items input{1, 2, 3};
    auto odd = Make("odd", [](int v) { return v % 2 == 1; });
    auto sequence = odd->Execute(input);
    // Execute only prepares the sequence: no hook or predicate has run yet.
    EXPECT_TRUE(journal->empty());

    EXPECT_EQ(Collect(sequence), (Items{1, 3}));
    EXPECT_EQ(Collect(sequence), (Items{1, 3}));
    const std::vector<std::string> onePass{"odd:hook(3)", "odd:1", "odd:2", "odd:3"};
    std::vector<std::string> twoPasses = onePass;
    // Results are not stored between walks. Each pass logs four entries, one hook and three
    // predicates, so two passes give eight.
    twoPasses.insert(twoPasses.end(), onePass.begin(), onePass.end());
    EXPECT_EQ(*journal, twoPasses);
}

TEST_F(FilterFixture, AConsumerThatStopsEarlyLeavesTheRestUnvisited) {
    const Items input{1, 2, 3, 4};
    auto all = Make("all", [](int) { return true; });
    for (int item : all->Execute(input)) {
        EXPECT_EQ(item, 1);
        break;
    }
    // The hook reports all four items, but only item 1 was tested: accepted items are handed on
    // one at a time, before the next is looked at.
    EXPECT_EQ(*journal, (std::vector<std::string>{"all:hook(4)", "all:1"}));
}

TEST_F(FilterFixture, ListRunsFiltersOneAfterAnotherOnCollectedOutput) {
    FilterList<int> list;
    list.Add(Make("small", [](int v) { return v < 4; }));
    // Add returns access to the filter just added, so its option can be set in the same statement.
    list.Add(Make("none", [](int) { return false; })).PassInputThroughOnEmptyResults();
    list.Add(Make("odd", [](int v) { return v % 2 == 1; }));

    // Trace: "small" reduces 1 to 5 to {1, 2, 3}; "none" rejects all three, so its fallback
    // returns them; "odd" then keeps {1, 3}.
    const auto result = list.Execute(std::make_shared<const Items>(Items{1, 2, 3, 4, 5}));
    EXPECT_EQ(*result, (Items{1, 3}));
    // The third filter saw the first filter's output, and no two filters ran interleaved.
    EXPECT_EQ(*journal, (std::vector<std::string>{"small:hook(5)", "small:1", "small:2", "small:3", "small:4",
                                                  "small:5", "none:hook(3)", "none:1", "none:2", "none:3",
                                                  "odd:hook(3)", "odd:1", "odd:2", "odd:3"}));
}

TEST_F(FilterFixture, EmptyListReturnsTheInputObject) {
    const FilterList<int> list;
    const auto input = std::make_shared<const Items>(Items{1, 2});
    // Compares pointers: with no filters the very same object comes back, not a copy. The overload
    // below takes a vector and is compared by content.
    EXPECT_EQ(list.Execute(input), input);
    EXPECT_EQ(list.Execute(Items{1, 2}), (Items{1, 2}));
}

TEST_F(FilterFixture, AllPassThroughChainNeverEmptiesANonEmptyInput) {
    FilterList<int> list;
    list.Add(Make("big", [](int v) { return v > 10; })).PassInputThroughOnEmptyResults();
    list.Add(Make("even", [](int v) { return v % 2 == 0; })).PassInputThroughOnEmptyResults();
    // "big" accepts nothing and passes all four on, then "even" keeps 2 and 4. In the next check
    // both filters reject everything, so {1, 3} comes through unchanged.
    EXPECT_EQ(list.Execute(Items{1, 2, 3, 4}), (Items{2, 4}));
    EXPECT_EQ(list.Execute(Items{1, 3}), (Items{1, 3}));
}

TEST_F(FilterFixture, APredicateErrorLeavesTheList) {
    FilterList<int> list;
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit a rule returning bool.
    list.Add(Make("throws", [](int) -> bool { throw std::runtime_error("bad rule"); }));
    // The error leaves Execute itself, since the list collects each filter's output before
    // returning. A lone filter would throw only when its sequence is walked.
    EXPECT_THROW((void)list.Execute(Items{1}), std::runtime_error);
}

TEST_F(FilterFixture, ListOperationsKeepOrder) {
    FilterList<int> list;
    const auto a = Make("a", [](int) { return true; });
    const auto b = Make("b", [](int) { return true; });
    const auto c = Make("c", [](int) { return true; });
    list.Add(a);
    list.Add(c);
    // Index 1 lies between the two entries, giving the order a, b, c.
    list.Insert(1, b);
    ASSERT_EQ(list.Count(), 3u);
    EXPECT_EQ(list[1], b);
    EXPECT_TRUE(list.Remove(a));
    // Removing a filter that is no longer listed returns false and does not throw.
    EXPECT_FALSE(list.Remove(a));
    // After a is gone the list is b, c, so index 0 now removes b and leaves c.
    list.RemoveAt(0);
    ASSERT_EQ(list.Count(), 1u);
    EXPECT_EQ(list[0], c);
    EXPECT_THROW(list.Add(nullptr), std::invalid_argument);
    // Indexing is checked: position 5 in a list of one throws.
    EXPECT_THROW((void)list[5], std::out_of_range);
}

}  // namespace
