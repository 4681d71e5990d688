/*
 * Pins down how Option behaves by itself: which inputs become a None, how the readers treat a Some
 * and a None, and how equality, iteration and implicit conversion work. One construction rule runs
 * through the cases: null pointers and empty optionals give a None, while zero, false and even a
 * nested None give a Some. Counters show which callbacks ran, and some rules are checked at
 * compile time.
 */
#include "Common/Option/Option.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/DateTime.h"

namespace {

using Tarnwick::Common::Option;

// Its all-zero value must still count as present, and the defaulted equality lets options of it be
// compared by content.
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Widget {};  // no equality of its own: options of it compare by identity of the pointer

// Counts calls so a test can show which branch ran, and that the other did not.
struct Calls {
    int some = 0;
    int none = 0;
};

TEST(Option, NonesOfEveryKindAreNoneAndEqual) {
    const Option<int> defaulted{};
    EXPECT_FALSE(defaulted.HasValue());
    EXPECT_EQ(defaulted, Option<int>::None());

    const Option<std::shared_ptr<Widget>> fromNullShared = std::shared_ptr<Widget>();
    EXPECT_FALSE(fromNullShared.HasValue());
    EXPECT_EQ(fromNullShared, Option<std::shared_ptr<Widget>>::None());

    const Widget* nullRaw = nullptr;
    EXPECT_FALSE(Option<const Widget*>(nullRaw).HasValue());

    const Option<std::optional<int>> fromEmptyNullable = std::optional<int>();
    EXPECT_FALSE(fromEmptyNullable.HasValue());
    EXPECT_EQ(fromEmptyNullable, Option<std::optional<int>>{});

    // The null has to be caught before a std::string is built from it, since a string must not be
    // constructed from a null pointer.
    const char* missingText = nullptr;
    EXPECT_FALSE(Option<std::string>(missingText).HasValue());
}

TEST(Option, ZeroFalseAndZeroRecordsAreSomes) {
    EXPECT_TRUE(Option<int>(0).HasValue());
    EXPECT_TRUE(Option<bool>(false).HasValue());
    EXPECT_TRUE(Option<Platform::DateTime>(Platform::DateTime()).HasValue());
    EXPECT_TRUE(Option<Point>(Point{}).HasValue());
    EXPECT_TRUE(Option<std::string>(std::string()).HasValue());
}

TEST(Option, NullableHoldingAValueStaysWrapped) {
    const Option<std::optional<int>> option = std::optional<int>(5);
    ASSERT_TRUE(option.HasValue());
    // The optional layer stays in the type here: the constructor does not unwrap it, unlike
    // ToOption.
    EXPECT_EQ(option.GetOrElse(std::nullopt), std::optional<int>(5));
}

TEST(Option, OptionOfANoneIsASome) {
    const Option<Option<int>> nested = Option<int>::None();
    // The outer layer only records that a value was given, and a None is a value of type
    // Option<int>.
    EXPECT_TRUE(nested.HasValue());
    EXPECT_NE(nested, Option<Option<int>>::None());
}

TEST(Option, MapAppliesTheConstructionRuleToTheResult) {
    const Option<int> some = 4;
    EXPECT_EQ(some.Map([](int v) { return v * 2; }), Option<int>(8));
    // A callback that returns a null pointer or an empty optional turns the Some into a None.
    EXPECT_FALSE(some.Map([](int) { return std::shared_ptr<Widget>(); }).HasValue());
    EXPECT_FALSE(some.Map([](int) { return std::optional<int>(); }).HasValue());

    const auto nested = some.Map([](int) { return Option<int>::None(); });
    // Map adds a layer and does not flatten, so a callback that returns an option gives an option
    // of an option.
    static_assert(std::is_same_v<decltype(nested), const Option<Option<int>>>);
    EXPECT_TRUE(nested.HasValue());
}

TEST(Option, ContextIsPassedToTheCallbacks) {
    const Option<int> some = 3;
    const int offset = 10;
    // The context goes ahead of the value in each callback, and callbacks for the None case
    // receive the context alone.
    EXPECT_EQ(some.Map(offset, [](int o, int v) { return o + v; }), Option<int>(13));
    EXPECT_TRUE(some.Exists(offset, [](int o, int v) { return v < o; }));
    EXPECT_EQ(some.Filter(offset, [](int o, int v) { return v > o; }), Option<int>::None());
    EXPECT_EQ(Option<int>().GetOrElseLazy(offset, [](int o) { return o; }), 10);
    // Subtraction shows the argument order: 10 - 3 is 7, while swapped arguments would give -7.
    EXPECT_EQ(some.Match(
                  offset, [](int o, int v) { return o - v; }, [](int o) { return o; }),
              7);

    // The callbacks must receive this vector itself as context, since additions to a copy would be
    // lost.
    std::vector<int> seen;
    some.MatchSome(seen, [](std::vector<int>& s, int v) { s.push_back(v); });
    Option<int>().MatchNone(seen, [](std::vector<int>& s) { s.push_back(-1); });
    some.MatchNone(seen, [](std::vector<int>& s) { s.push_back(-2); });
    // The Some adds 3 and the None adds -1; a -2 would mean that MatchNone had run on a Some.
    EXPECT_EQ(seen, (std::vector<int>{3, -1}));
}

TEST(Option, OnANoneNoReaderCallsItsFunction) {
    const Option<int> none;
    int calls = 0;
    auto counted = [&calls](int) {
        ++calls;
        return true;
    };
    EXPECT_FALSE(none.Map(counted).HasValue());
    EXPECT_FALSE(none.Filter(counted).HasValue());
    EXPECT_FALSE(none.Exists(counted));
    none.MatchSome([&calls](int) { ++calls; });
    EXPECT_EQ(none.GetOrElseLazy([&calls] {
        ++calls;
        return 9;
    }),
              9);
    EXPECT_EQ(calls, 1);  // only the fallback of GetOrElseLazy
}

TEST(Option, OnASomeFallbacksAreNotUsed) {
    const Option<std::string> some = std::string("kept");
    int calls = 0;
    EXPECT_EQ(some.GetOrElse("other"), "kept");
    EXPECT_EQ(some.GetOrElseLazy([&calls] {
        ++calls;
        return std::string("lazy");
    }),
              "kept");
    EXPECT_EQ(calls, 0);
}

TEST(Option, FilterKeepsTheSameOptionOrGivesNone) {
    const auto object = std::make_shared<Widget>();
    const Option<std::shared_ptr<Widget>> some = object;
    // Shared pointers compare by address, so equality shows that the same widget is still held.
    EXPECT_EQ(some.Filter([](const auto&) { return true; }), some);
    EXPECT_FALSE(some.Filter([](const auto&) { return false; }).HasValue());
}

TEST(Option, MatchCallsExactlyOneBranchOnce) {
    // A Some and a None go through the same checks: one call in total, and it is the branch that
    // agrees with HasValue().
    for (const Option<int>& option : {Option<int>(1), Option<int>()}) {
        Calls calls;
        option.Match([&](int) { ++calls.some; }, [&] { ++calls.none; });
        EXPECT_EQ(calls.some + calls.none, 1);
        EXPECT_EQ(calls.some == 1, option.HasValue());
    }
    EXPECT_EQ(Option<int>(2).Match([](int v) { return v; }, [] { return -1; }), 2);
    // The result type is named here, so the int results of both branches are converted to long.
    EXPECT_EQ(Option<int>().Match<long>([](int v) { return v; }, [] { return -1; }), -1L);
}

TEST(Option, RangeForRunsOnceOverASomeAndNeverOverANone) {
    int runs = 0;
    // The loop keeps the temporary option alive until it ends, so the reference to its value stays
    // valid.
    for (const int& value : Option<int>(7)) {
        EXPECT_EQ(value, 7);
        ++runs;
    }
    for ([[maybe_unused]] const int& value : Option<int>()) {
        ++runs;
    }
    EXPECT_EQ(runs, 1);
}

TEST(Option, EnumeratorYieldsOnceAndKeepsCurrent) {
    auto some = Option<int>(5).GetEnumerator();
    // Current can be read before the first MoveNext and after the last one, and gives the same
    // value both times.
    EXPECT_EQ(some.Current(), 5);
    EXPECT_TRUE(some.MoveNext());
    EXPECT_FALSE(some.MoveNext());
    EXPECT_EQ(some.Current(), 5);

    auto none = Option<std::shared_ptr<Widget>>().GetEnumerator();
    EXPECT_FALSE(none.MoveNext());
    // With nothing to yield, Current gives a null pointer here.
    EXPECT_EQ(none.Current(), nullptr);
}

TEST(Option, EqualityIsMemberWise) {
    const auto shared = std::make_shared<Widget>();
    EXPECT_EQ(Option<std::shared_ptr<Widget>>(shared), Option<std::shared_ptr<Widget>>(shared));
    // Two separate widgets differ although they have no members, because the pointers are compared
    // and not the contents.
    EXPECT_NE(Option<std::shared_ptr<Widget>>(std::make_shared<Widget>()),
              Option<std::shared_ptr<Widget>>(std::make_shared<Widget>()));
    // A None must differ from a Some of the default value, so comparing stored values alone would
    // not be enough.
    EXPECT_NE(Option<int>(), Option<int>(0));
    EXPECT_NE(Option<bool>(), Option<bool>(false));
    EXPECT_EQ(Option<Point>(Point{1, 2}), Option<Point>(Point{1, 2}));
}

TEST(Option, TypesWithoutADefaultConstructorWork) {
    struct Handle {
        explicit Handle(int v) : value(v) {}
        int value;
        bool operator==(const Handle&) const = default;
    };
    const Option<Handle> some = Handle(3);
    // A None cannot be backed by a default-made Handle, since there is no such constructor.
    const Option<Handle> none;
    EXPECT_TRUE(some.HasValue());
    EXPECT_EQ(some.Map([](const Handle& h) { return h.value; }), Option<int>(3));
    EXPECT_NE(some, none);
    EXPECT_EQ(none, Option<Handle>::None());
}

TEST(Option, ConversionsThatWouldLoseMeaningDoNotCompile) {
    // Plain C++ converts each of these pairs implicitly, a pointer or an int to bool and 2.5 to
    // the int 2. Option must refuse them, or a wrong argument would quietly become a Some.
    static_assert(!std::is_convertible_v<int*, Option<bool>>);
    static_assert(!std::is_convertible_v<int, Option<bool>>);
    static_assert(!std::is_convertible_v<double, Option<int>>);
    // Adding const to the pointee loses nothing, so this conversion stays allowed.
    static_assert(std::is_convertible_v<std::shared_ptr<Widget>, Option<std::shared_ptr<const Widget>>>);
    static_assert(std::is_trivially_copyable_v<Option<int>>);
    // Leaves room for the value and a flag padded to the value's alignment, and for nothing more.
    static_assert(sizeof(Option<int>) <= 2 * sizeof(int));
}

}  // namespace
