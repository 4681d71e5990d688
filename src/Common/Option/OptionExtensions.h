#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

#include "Common/Option/Option.h"

namespace Tarnwick::Common {

template <class T>
inline constexpr bool IsOption = Detail::IsOptionType<std::remove_cvref_t<T>>::value;

namespace Detail {

template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};

// A possibly missing sequence: a shared or raw pointer to a range, so "null" and "same object" mean
// what they say.
template <class P>
concept RangePointer =
    IsNullableKind<std::remove_cvref_t<P>> && !IsStdOptional<std::remove_cvref_t<P>>::value &&
    requires(const std::remove_cvref_t<P>& p) {
    requires std::ranges::input_range<decltype(*p)>;
};

template <class R>
concept PlainRange = std::ranges::input_range<R> && !IsOption<R> && !RangePointer<R>;

template <class P>
using PointeeRange = std::remove_reference_t<decltype(*std::declval<const std::remove_cvref_t<P>&>())>;

}  // namespace Detail

// The construction rule in function form. A sequence passed here is wrapped, never read.
template <class TValue>
requires(!Detail::IsStdOptional<std::remove_cvref_t<TValue>>::value) constexpr Option<
    std::decay_t<TValue>> ToOption(TValue&& value) {
    return Option<std::decay_t<TValue>>(std::forward<TValue>(value));
}

// Unwraps: a Some of the held plain value, never an option of the std::optional.
template <class TValue>
constexpr Option<TValue> ToOption(const std::optional<TValue>& value) {
    if (value.has_value()) {
        return Option<TValue>(*value);
    }
    return Option<TValue>();
}

template <class TValue>
constexpr Option<TValue> ToOption(std::optional<TValue>&& value) {
    if (value.has_value()) {
        return Option<TValue>(std::move(*value));
    }
    return Option<TValue>();
}

// The inner option as it is (a Some holding a None gives that None).
template <class TValue>
constexpr Option<TValue> Flatten(const Option<Option<TValue>>& nestedOptions) {
    return nestedOptions.GetOrElse(Option<TValue>());
}

template <class TValue, class FMap>
requires IsOption<std::invoke_result_t<FMap, const TValue&>>
constexpr auto Bind(const Option<TValue>& option, FMap&& map) {
    using R = std::remove_cvref_t<std::invoke_result_t<FMap, const TValue&>>;
    for (const TValue& value : option) {
        return R(std::invoke(std::forward<FMap>(map), value));
    }
    return R();
}

template <class TContext, class TValue, class FMap>
requires IsOption<std::invoke_result_t<FMap, TContext&, const TValue&>>
constexpr auto Bind(const Option<TValue>& option, TContext&& context, FMap&& map) {
    using R = std::remove_cvref_t<std::invoke_result_t<FMap, TContext&, const TValue&>>;
    for (const TValue& value : option) {
        return R(std::invoke(std::forward<FMap>(map), context, value));
    }
    return R();
}

// The values of the Somes of a sequence of options, in order. Lazy: nothing is read until it is
// enumerated, and every pass reads the source afresh.
template <std::ranges::view TBase>
requires IsOption<std::ranges::range_value_t<TBase>>
class DiscardNonesView : public std::ranges::view_interface<DiscardNonesView<TBase>> {
    using OptionType = std::ranges::range_value_t<TBase>;
    using BaseIterator = std::ranges::iterator_t<TBase>;
    using BaseSentinel = std::ranges::sentinel_t<TBase>;
    // Elements that come out of the source as temporaries are kept while they are looked at.
    static constexpr bool ByReference = std::is_lvalue_reference_v<std::ranges::range_reference_t<TBase>>;

public:
    using TResult = typename OptionType::value_type;

    class Iterator {
    public:
        using iterator_concept = std::conditional_t<std::ranges::forward_range<TBase> && ByReference,
                                                    std::forward_iterator_tag, std::input_iterator_tag>;
        using iterator_category = iterator_concept;
        using value_type = TResult;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<ByReference, const TResult&, TResult>;
        using pointer = void;

        Iterator() = default;
        Iterator(BaseIterator current, BaseSentinel end)
            : current_(std::move(current)), end_(std::move(end)) {
            SkipNones();
        }

        reference operator*() const {
            if constexpr (ByReference) {
                return *std::ranges::begin(*current_);
            } else {
                return *std::ranges::begin(*held_);
            }
        }
        Iterator& operator++() {
            ++current_;
            SkipNones();
            return *this;
        }
        Iterator operator++(int) {
            Iterator previous = *this;
            ++*this;
            return previous;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.current_ == b.current_; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.current_ == it.end_; }

    private:
        void SkipNones() {
            for (; current_ != end_; ++current_) {
                if constexpr (ByReference) {
                    if ((*current_).HasValue()) {
                        return;
                    }
                } else {
                    held_.emplace(*current_);
                    if (held_->HasValue()) {
                        return;
                    }
                }
            }
        }

        BaseIterator current_{};
        BaseSentinel end_{};
        std::conditional_t<ByReference, std::nullptr_t, std::optional<OptionType>> held_{};
    };

    DiscardNonesView() = default;
    explicit DiscardNonesView(TBase base) : base_(std::move(base)) {}

    Iterator begin() { return Iterator(std::ranges::begin(base_), std::ranges::end(base_)); }
    auto end() {
        if constexpr (std::ranges::common_range<TBase> && ByReference) {
            return Iterator(std::ranges::end(base_), std::ranges::end(base_));
        } else {
            return std::default_sentinel;
        }
    }

private:
    TBase base_;
};

// Keeps a reference to an lvalue source (so later changes are seen) and takes ownership of an rvalue.
template <std::ranges::viewable_range TCollection>
requires IsOption<std::ranges::range_value_t<TCollection>>
auto DiscardNones(TCollection&& collection) {
    return DiscardNonesView<std::views::all_t<TCollection>>(
        std::views::all(std::forward<TCollection>(collection)));
}

// The held sequence itself, or the shared empty one.
template <class TSequence>
requires Detail::RangePointer<TSequence>
const auto& GetOrEmpty(const Option<TSequence>& option) {
    using Sequence = std::remove_cv_t<Detail::PointeeRange<TSequence>>;
    static const Sequence empty{};
    for (const TSequence& sequence : option) {
        return static_cast<const Sequence&>(*sequence);
    }
    return empty;
}

template <class TSequence>
requires Detail::PlainRange<TSequence>
const TSequence& GetOrEmpty(const Option<TSequence>& option) {
    static const TSequence empty{};
    for (const TSequence& sequence : option) {
        return sequence;
    }
    return empty;
}

// A Some of the very sequence when it has an element (at most one element is read), else a None.
template <class TSource>
requires Detail::RangePointer<TSource> Option<std::remove_cvref_t<TSource>> FilterEmpty(
    const TSource& source) {
    using Pointer = std::remove_cvref_t<TSource>;
    if (NullableTraits<Pointer>::IsNull(source)) {
        return Option<Pointer>();
    }
    auto& sequence = *source;
    if (std::ranges::begin(sequence) == std::ranges::end(sequence)) {
        return Option<Pointer>();
    }
    return Option<Pointer>(source);
}

template <class TSource>
requires Detail::PlainRange<std::remove_cvref_t<TSource>> Option<std::remove_cvref_t<TSource>> FilterEmpty(
    TSource&& source) {
    using Sequence = std::remove_cvref_t<TSource>;
    if (std::ranges::begin(source) == std::ranges::end(source)) {
        return Option<Sequence>();
    }
    return Option<Sequence>(std::forward<TSource>(source));
}

template <class TSource>
requires Detail::RangePointer<TSource> || Detail::PlainRange<TSource> Option<TSource> FilterEmpty(
    const Option<TSource>& source) {
    return Bind(source, [](const TSource& sequence) { return FilterEmpty(sequence); });
}

}  // namespace Tarnwick::Common
