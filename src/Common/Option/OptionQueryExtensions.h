/*
 * Turns "element at", "first" and "first matching" lookups over a sequence into options. Each
 * lookup has two overloads: the one for pointer-like sources checks for null, logs a warning and
 * returns None, while the one for plain ranges goes straight on. Both hand the range to the same
 * helper in Detail, so the search rules do not depend on the kind of source. A predicate with a
 * context is first bound into a lambda and then takes the same path as one without.
 */
#pragma once

#include <functional>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Common/Option/Option.h"
#include "Common/Option/OptionExtensions.h"

namespace Tarnwick::Common {

namespace Detail {

// Strips reference and const, so the option holds a value of its own: a range yielding `const
// std::string&` gives Option<std::string>.
template <class R>
using QueryElement = std::remove_cvref_t<std::ranges::range_reference_t<R>>;

template <class R>
Option<QueryElement<R>> ElementAt(R& source, int index) {
    using Element = QueryElement<R>;
    // Without this check the walking branch would read the whole sequence for an index that can
    // never match.
    if (index < 0) {
        return Option<Element>();
    }
    // Reading a sequence may fail in any way; a failed read is simply "no element".
    try {
        if constexpr (std::ranges::random_access_range<R> && std::ranges::sized_range<R>) {
            // With three elements, index 2 reads the last one and index 3 gives None.
            if (static_cast<std::size_t>(index) >= std::ranges::size(source)) {
                return Option<Element>();
            }
            return Option<Element>(std::ranges::begin(source)[index]);
        } else {
            int position = 0;
            for (auto&& element : source) {
                // The old position is compared before it is raised, so index 2 reads three
                // elements and stops at the third.
                if (position++ == index) {
                    return Option<Element>(std::forward<decltype(element)>(element));
                }
            }
            return Option<Element>();
        }
    } catch (...) {
        // An exception thrown while the element is put into the option ends up here too.
        return Option<Element>();
    }
}

// Has no catch of its own, unlike ElementAt: an exception from reading the sequence reaches the
// caller.
template <class R>
Option<QueryElement<R>> First(R& source) {
    auto it = std::ranges::begin(source);
    if (it == std::ranges::end(source)) {
        return Option<QueryElement<R>>();
    }
    return Option<QueryElement<R>>(*it);
}

template <class R, class FPredicate>
Option<QueryElement<R>> FirstWhere(R& source, FPredicate& predicate) {
    for (auto&& element : source) {
        // The predicate gets a const view, but the match is forwarded as the range yielded it: an
        // lvalue stays an lvalue, so the source is not moved from, and a temporary goes on as an
        // rvalue.
        if (std::invoke(predicate, std::as_const(element))) {
            return Option<QueryElement<R>>(std::forward<decltype(element)>(element));
        }
    }
    return Option<QueryElement<R>>();
}

}  // namespace Detail

// The element at `index` (from 0) as an option: None for a negative index, one past the end, a null
// element, or a sequence that fails while it is read. A missing (null) source is warned about.
template <class TSource>
requires Detail::RangePointer<TSource>
auto ElementAtAsOption(const TSource& source, int index) {
    using R = Detail::PointeeRange<TSource>;
    if (NullableTraits<std::remove_cvref_t<TSource>>::IsNull(source)) {
        TWDebug::LogWarning("Tried to get ElementAtAsOption from null source.");
        return Option<Detail::QueryElement<R>>();
    }
    return Detail::ElementAt(*source, index);
}

template <class TSource>
requires Detail::PlainRange<std::remove_cvref_t<TSource>>
auto ElementAtAsOption(TSource&& source, int index) {
    return Detail::ElementAt(source, index);
}

// The first element as an option; a null first element gives None without looking further.
template <class TSource>
requires Detail::RangePointer<TSource>
auto FirstAsOption(const TSource& source) {
    using R = Detail::PointeeRange<TSource>;
    if (NullableTraits<std::remove_cvref_t<TSource>>::IsNull(source)) {
        TWDebug::LogWarning("Tried to get FirstAsOption from null source.");
        return Option<Detail::QueryElement<R>>();
    }
    return Detail::First(*source);
}

template <class TSource>
requires Detail::PlainRange<std::remove_cvref_t<TSource>>
auto FirstAsOption(TSource&& source) {
    return Detail::First(source);
}

// The first element the predicate holds for; the search stops there, also when that element is null.
template <class TSource, class FPredicate>
requires Detail::RangePointer<TSource>
auto FirstAsOption(const TSource& source, FPredicate&& predicate) {
    using R = Detail::PointeeRange<TSource>;
    if (NullableTraits<std::remove_cvref_t<TSource>>::IsNull(source)) {
        TWDebug::LogWarning("Tried to get FirstAsOption from null source.");
        return Option<Detail::QueryElement<R>>();
    }
    return Detail::FirstWhere(*source, predicate);
}

template <class TSource, class FPredicate>
requires Detail::PlainRange<std::remove_cvref_t<TSource>>
auto FirstAsOption(TSource&& source, FPredicate&& predicate) {
    return Detail::FirstWhere(source, predicate);
}

template <class TSource, class TContext, class FPredicate>
requires Detail::RangePointer<TSource>
auto FirstAsOption(const TSource& source, TContext&& context, FPredicate&& predicate) {
    using R = Detail::PointeeRange<TSource>;
    if (NullableTraits<std::remove_cvref_t<TSource>>::IsNull(source)) {
        TWDebug::LogWarning("Tried to get FirstAsOption from null source.");
        return Option<Detail::QueryElement<R>>();
    }
    // Capturing by reference is enough because the lambda is used only inside the FirstWhere call
    // below. The context is passed as an lvalue each time, since the predicate may run for many
    // elements.
    auto bound = [&](const auto& element) { return std::invoke(predicate, context, element); };
    return Detail::FirstWhere(*source, bound);
}

template <class TSource, class TContext, class FPredicate>
requires Detail::PlainRange<std::remove_cvref_t<TSource>>
auto FirstAsOption(TSource&& source, TContext&& context, FPredicate&& predicate) {
    auto bound = [&](const auto& element) { return std::invoke(predicate, context, element); };
    return Detail::FirstWhere(source, bound);
}

}  // namespace Tarnwick::Common
