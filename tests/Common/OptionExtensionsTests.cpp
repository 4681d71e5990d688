/*
 * Checks the free functions around Option: conversion and flattening, lazy filtering of sequences,
 * queries for a first or indexed element, and dictionary lookups. Several cases count callback
 * runs or element reads, since laziness and early stopping cannot be seen from the results alone.
 * Some query tests also hold a LogCapture, which separates a null source, which warns, from an
 * empty or too short one, which stays silent.
 */
#include "Common/Option/OptionExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Option/OptionDictionaryExtensions.h"
#include "Common/Option/OptionQueryExtensions.h"
#include "LogCapture.h"

namespace {

using namespace Tarnwick::Common;
using Platform::Engine::LogType;

using IntList = std::vector<int>;
using IntListPtr = std::shared_ptr<IntList>;

TEST(OptionExtensions, ToOptionFollowsTheConstructionRuleAndUnwrapsNullables) {
    // A null pointer becomes a None, while zero and false are ordinary values and stay Somes.
    EXPECT_FALSE(ToOption(std::shared_ptr<int>()).HasValue());
    EXPECT_EQ(ToOption(0), Option<int>(0));
    EXPECT_EQ(ToOption(false), Option<bool>(false));

    const auto unwrapped = ToOption(std::optional<int>{5});
    // The optional layer must vanish from the type as well, giving Option<int> and not
    // Option<std::optional<int>>.
    static_assert(std::is_same_v<decltype(unwrapped), const Option<int>>);
    EXPECT_EQ(unwrapped, Option<int>(5));
    EXPECT_EQ(ToOption(std::optional<int>()), Option<int>::None());

    // A test of the held value instead of has_value() would turn this false into a None.
    const std::optional<bool> heldFalse = false;
    EXPECT_EQ(ToOption(heldFalse), Option<bool>(false));
}

TEST(OptionExtensions, ToOptionWrapsASequenceWithoutReadingIt) {
    int reads = 0;
    auto lazy = std::views::iota(0, 3) | std::views::transform([&reads](int i) {
                    ++reads;
                    return i;
                });
    // The option holds the view itself, so no element is computed; the count goes up only when the
    // sequence is walked.
    const auto option = ToOption(lazy);
    EXPECT_TRUE(option.HasValue());
    EXPECT_EQ(reads, 0);
}

TEST(OptionExtensions, FlattenGivesTheInnerOption) {
    EXPECT_EQ(Flatten(Option<Option<int>>(Option<int>(3))), Option<int>(3));
    // A None inside and a None outside flatten to the same None, so the caller can no longer tell
    // which layer was empty.
    EXPECT_EQ(Flatten(Option<Option<int>>(Option<int>())), Option<int>());
    EXPECT_EQ(Flatten(Option<Option<int>>()), Option<int>());
}

TEST(OptionExtensions, BindReturnsWhatTheFunctionReturnsAndSkipsNones) {
    int calls = 0;
    auto half = [&calls](int v) {
        ++calls;
        return v % 2 == 0 ? Option<int>(v / 2) : Option<int>();
    };
    EXPECT_EQ(Bind(Option<int>(8), half), Option<int>(4));
    EXPECT_EQ(Bind(Option<int>(3), half), Option<int>());
    EXPECT_EQ(Bind(Option<int>(), half), Option<int>());
    // Only 8 and 3 reached the function; the None was skipped without a call.
    EXPECT_EQ(calls, 2);

    // Map keeps the None the function returned as a Some; Bind removes that layer.
    EXPECT_TRUE(Option<int>(3).Map(half).HasValue());
    // With a context argument the function receives the context first: 10 + 6 = 16.
    EXPECT_EQ(Bind(Option<int>(6), 10, [](int ctx, int v) { return Option<int>(ctx + v); }), Option<int>(16));
}

TEST(OptionExtensions, DiscardNonesIsLazyAndRereadsItsSource) {
    std::vector<Option<int>> source{1, Option<int>(), 2};
    int reads = 0;
    auto counted = source | std::views::transform([&reads](const Option<int>& o) {
                       ++reads;
                       return o;
                   });
    auto values = DiscardNones(counted);
    EXPECT_EQ(reads, 0);

    IntList first;
    for (int v : values) {
        first.push_back(v);
    }
    EXPECT_EQ(first, (IntList{1, 2}));
    // The None has to be read before it can be dropped, so two values cost three reads.
    EXPECT_EQ(reads, 3);

    // The view refers to the vector and copies nothing, so the added 5 shows up in the next walk.
    // Each loop must start again from the source: a position kept from the first walk could dangle
    // once push_back reallocates.
    source.push_back(5);
    IntList second;
    for (int v : values) {
        second.push_back(v);
    }
    EXPECT_EQ(second, (IntList{1, 2, 5}));
    // Three reads from the first walk plus four from the second; nothing is cached in between.
    EXPECT_EQ(reads, 7);
}

TEST(OptionExtensions, DiscardNonesOverNothingOrOnlyNonesYieldsNothing) {
    const std::vector<Option<std::string>> empty;
    EXPECT_TRUE(std::ranges::empty(DiscardNones(empty)));
    // Both elements are null pointers, so each converts to a None by the construction rule.
    const std::vector<Option<std::shared_ptr<int>>> nones{std::shared_ptr<int>(), nullptr};
    EXPECT_TRUE(std::ranges::empty(DiscardNones(nones)));
}

TEST(OptionExtensions, DiscardNonesPassesSourceErrorsOn) {
    auto failing = std::views::iota(0, 3) | std::views::transform([](int i) {
                       // Element 0 comes through as a value; the exception at 1 must then leave
                       // the loop and not be taken for the end of the sequence.
                       if (i == 1) {
                           throw std::runtime_error("broken source");
                       }
                       return Option<int>(i);
                   });
    auto values = DiscardNones(failing);
    EXPECT_THROW(
        {
            for (int v : values) {
                (void)v;
            }
        },
        std::runtime_error);
}

TEST(OptionExtensions, GetOrEmptyGivesTheHeldSequenceOrAnEmptyOne) {
    const auto list = std::make_shared<IntList>(IntList{1, 2});
    // Comparing addresses shows that the held list itself is returned and not a copy of it.
    EXPECT_EQ(&GetOrEmpty(Option<IntListPtr>(list)), list.get());
    EXPECT_TRUE(GetOrEmpty(Option<IntListPtr>()).empty());
}

TEST(OptionExtensions, FilterEmptyKeepsOnlySequencesWithElements) {
    const auto one = std::make_shared<IntList>(IntList{7});
    const auto none = std::make_shared<IntList>();

    const auto kept = FilterEmpty(one);
    ASSERT_TRUE(kept.HasValue());
    EXPECT_EQ(kept.GetOrElse(nullptr), one);  // the same sequence object
    EXPECT_FALSE(FilterEmpty(none).HasValue());
    EXPECT_FALSE(FilterEmpty(Option<IntListPtr>()).HasValue());
    EXPECT_FALSE(FilterEmpty(Option<IntListPtr>(none)).HasValue());
    EXPECT_EQ(FilterEmpty(Option<IntListPtr>(one)), Option<IntListPtr>(one));
}

TEST(OptionExtensions, FilterEmptyReadsAtMostOneElement) {
    int reads = 0;
    auto lazy = std::views::iota(0, 10) | std::views::transform([&reads](int i) {
                    ++reads;
                    return i;
                });
    EXPECT_TRUE(FilterEmpty(lazy).HasValue());
    // The limit is at most one and not exactly one, because a sequence that knows its size can be
    // found non-empty without computing any element.
    EXPECT_LE(reads, 1);
}

TEST(OptionQueryExtensions, NullSourcesWarnOnceAndGiveNone) {
    struct Case {
        const char* member;
        // Wrapping each call in a function of the same shape lets one loop send the null source
        // through different overloads.
        std::function<Option<int>(const IntListPtr&)> query;
    };
    const std::vector<Case> cases{
        {"FirstAsOption", [](const IntListPtr& s) { return FirstAsOption(s); }},
        {"FirstAsOption", [](const IntListPtr& s) { return FirstAsOption(s, [](int) { return true; }); }},
        {"FirstAsOption",
         [](const IntListPtr& s) { return FirstAsOption(s, 1, [](int, int) { return true; }); }},
        {"ElementAtAsOption", [](const IntListPtr& s) { return ElementAtAsOption(s, 0); }},
    };
    for (const Case& c : cases) {
        CommonTests::LogCapture log;
        EXPECT_FALSE(c.query(nullptr).HasValue());
        const auto warnings = log.Messages(LogType::Warning);
        // Entries holds all log types, so this also rules out an extra error next to the warning.
        ASSERT_EQ(log.Entries().size(), 1u) << c.member;
        ASSERT_EQ(warnings.size(), 1u);
        const std::string expected = std::string("Tried to get ") + c.member +
                                     " from null source.\nOptionQueryExtensions." + c.member + ":";
        // rfind with position 0 can match only at the very start, which makes it a starts-with
        // test. The line number after the colon is left out, as it moves with the code above it.
        EXPECT_EQ(warnings[0].rfind(expected, 0), 0u) << warnings[0];
    }
}

TEST(OptionQueryExtensions, ElementAtAsOptionOutsideTheSequenceIsNoneWithoutALog) {
    CommonTests::LogCapture log;
    const auto list = std::make_shared<IntList>(IntList{10, 20, 30});
    EXPECT_EQ(ElementAtAsOption(list, 1), Option<int>(20));
    // The valid indexes are 0 to 2, so -1 and 3 lie just outside at either end.
    EXPECT_EQ(ElementAtAsOption(list, -1), Option<int>());
    EXPECT_EQ(ElementAtAsOption(list, 3), Option<int>());
    EXPECT_EQ(ElementAtAsOption(*list, 2), Option<int>(30));
    EXPECT_TRUE(log.Entries().empty());
}

TEST(OptionQueryExtensions, ElementAtAsOptionOfANullElementIsNone) {
    const std::vector<std::shared_ptr<int>> items{std::make_shared<int>(1), nullptr};
    EXPECT_TRUE(ElementAtAsOption(items, 0).HasValue());
    // Index 1 exists, but its null pointer becomes a None, so a None alone does not mean that the
    // index was out of range.
    EXPECT_FALSE(ElementAtAsOption(items, 1).HasValue());
}

TEST(OptionQueryExtensions, ElementAtAsOptionWalksLazySequencesAndSwallowsTheirErrors) {
    // A filtered view has no access by position, so 0, 2, 4 are found by walking: index 1 gives 2,
    // and index 3 lies past the end.
    auto lazy = std::views::iota(0, 5) | std::views::filter([](int i) { return i % 2 == 0; });
    EXPECT_EQ(ElementAtAsOption(lazy, 1), Option<int>(2));
    EXPECT_EQ(ElementAtAsOption(lazy, 3), Option<int>());

    // A list is read by position, so only the element asked for is computed.
    auto throwsAtTwo = [](int i) {
        if (i == 2) {
            throw std::runtime_error("broken source");
        }
        return i;
    };
    auto indexable = std::views::iota(0, 5) | std::views::transform(throwsAtTwo);
    // transform over iota keeps access by position, so index 3 is reached without computing
    // element 2, which throws.
    EXPECT_EQ(ElementAtAsOption(indexable, 3), Option<int>(3));
    // Here the failing element is the one asked for, and its exception comes back as a None.
    EXPECT_EQ(ElementAtAsOption(indexable, 2), Option<int>());

    // A sequence is walked, so a failure on the way swallows the answer too.
    auto walked = std::views::iota(0, 5) | std::views::filter([](int) { return true; }) |
                  std::views::transform(throwsAtTwo);
    // The filter that accepts everything changes no element but takes away access by position,
    // which forces the walk. Index 1 is reached before element 2 throws.
    EXPECT_EQ(ElementAtAsOption(walked, 1), Option<int>(1));
    EXPECT_EQ(ElementAtAsOption(walked, 3), Option<int>());
}

TEST(OptionQueryExtensions, FirstAsOptionStopsAtTheFirstElementEvenWhenItIsNull) {
    CommonTests::LogCapture log;
    const std::vector<std::shared_ptr<int>> items{nullptr, std::make_shared<int>(2)};
    // The null in front ends the search, so the pointer to 2 behind it is not returned.
    EXPECT_FALSE(FirstAsOption(items).HasValue());
    EXPECT_FALSE(FirstAsOption(IntList{}).HasValue());
    EXPECT_EQ(FirstAsOption(IntList{4, 5}), Option<int>(4));
    // An empty source is a normal answer and logs nothing, unlike a null one.
    EXPECT_TRUE(log.Entries().empty());
}

TEST(OptionQueryExtensions, FirstAsOptionWithAPredicateStopsAtTheFirstMatch) {
    const IntList items{1, 4, 6, 8};
    int calls = 0;
    EXPECT_EQ(FirstAsOption(items,
                            [&calls](int v) {
                                ++calls;
                                return v % 2 == 0;
                            }),
              Option<int>(4));
    // 1 fails and 4 matches, so the predicate does not see 6 and 8.
    EXPECT_EQ(calls, 2);
    // The context 5 is the predicate's first argument; 1 and 4 are not above it, so 6 is the first
    // match.
    EXPECT_EQ(FirstAsOption(items, 5, [](int limit, int v) { return v > limit; }), Option<int>(6));
    EXPECT_FALSE(FirstAsOption(items, [](int v) { return v > 100; }).HasValue());

    // A null first match ends the search as a None.
    const std::vector<std::shared_ptr<int>> pointers{std::make_shared<int>(1), nullptr,
                                                     std::make_shared<int>(3)};
    // Element 0 holds 1 and fails, element 1 is null and matches. Element 2 would match as well,
    // so a search that skipped null matches would return it and count three visits.
    int visited = 0;
    EXPECT_FALSE(FirstAsOption(pointers, [&visited](const std::shared_ptr<int>& p) {
                     ++visited;
                     return p == nullptr || *p == 3;
                 }).HasValue());
    EXPECT_EQ(visited, 2);
}

TEST(OptionQueryExtensions, FirstAsOptionPassesPredicateErrorsOn) {
    const IntList items{1, 2};
    // An error in the predicate must reach the caller, while ElementAtAsOption turns an error of
    // the source into a None.
    EXPECT_THROW((void)FirstAsOption(items, [](int) -> bool { throw std::runtime_error("bad predicate"); }),
                 std::runtime_error);
}

TEST(OptionDictionaryExtensions, GetValueAsOptionConvertsTheStoredValue) {
    const std::map<std::string, std::shared_ptr<int>> pointers{{"set", std::make_shared<int>(1)},
                                                               {"null", nullptr}};
    EXPECT_TRUE(GetValueAsOption(pointers, std::string("set")).HasValue());
    EXPECT_FALSE(GetValueAsOption(pointers, std::string("null")).HasValue());
    // A stored null and an absent key both give a None, so the result does not tell them apart.
    EXPECT_FALSE(GetValueAsOption(pointers, std::string("absent")).HasValue());

    const std::unordered_map<int, std::optional<int>> nullables{{1, 5}, {2, std::nullopt}};
    // The optional layer is unwrapped as in ToOption, so the result is an Option<int>.
    EXPECT_EQ(GetValueAsOption(nullables, 1), Option<int>(5));
    EXPECT_EQ(GetValueAsOption(nullables, 2), Option<int>());
}

TEST(OptionDictionaryExtensions, AStoredNoneIsASomeOfThatNone) {
    const std::map<int, Option<int>> options{{1, Option<int>()}, {2, Option<int>(7)}};
    // The result is an Option<Option<int>>: the outer Some says that the key exists, and the inner
    // None is the stored value. Flatten gives up that distinction.
    const auto stored = GetValueAsOption(options, 1);
    EXPECT_TRUE(stored.HasValue());
    EXPECT_EQ(Flatten(stored), Option<int>());
    EXPECT_EQ(Flatten(GetValueAsOption(options, 2)), Option<int>(7));
    EXPECT_FALSE(GetValueAsOption(options, 3).HasValue());
}

}  // namespace
