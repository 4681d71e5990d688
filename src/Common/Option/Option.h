#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Tarnwick::Common {

// Which values count as "nothing" when an option is built. References (shared or raw pointers) and
// nullables (std::optional) can be null; every other type is a plain value and always makes a Some.
// Specialise for another handle type whose empty state should read as None.
template <class T>
struct NullableTraits {
    static constexpr bool IsNullable = false;
};

template <class T>
struct NullableTraits<T*> {
    static constexpr bool IsNullable = true;
    static constexpr bool IsNull(T* const& value) noexcept { return value == nullptr; }
};

template <class T>
struct NullableTraits<std::shared_ptr<T>> {
    static constexpr bool IsNullable = true;
    static bool IsNull(const std::shared_ptr<T>& value) noexcept { return value == nullptr; }
};

template <class T>
struct NullableTraits<std::optional<T>> {
    static constexpr bool IsNullable = true;
    static constexpr bool IsNull(const std::optional<T>& value) noexcept { return !value.has_value(); }
};

template <class T>
inline constexpr bool IsNullableKind = NullableTraits<std::remove_cv_t<T>>::IsNullable;

template <class TValue>
class Option;

namespace Detail {

template <class T>
struct IsOptionType : std::false_type {};
template <class T>
struct IsOptionType<Option<T>> : std::true_type {};

// Lets Match deduce its result from the callbacks unless the caller names it.
struct DeduceResult {};

// A None keeps a default value when the type has one, so member-wise equality holds as is;
// types without a default constructor keep nothing instead.
template <class T, bool = std::is_default_constructible_v<T>>
struct OptionStorage {
    T value{};
    bool hasValue = false;

    constexpr OptionStorage() = default;
    template <class U>
    constexpr OptionStorage(std::in_place_t, U&& v) : value(std::forward<U>(v)), hasValue(true) {}

    [[nodiscard]] constexpr const T& Get() const noexcept { return value; }
    friend constexpr bool operator==(const OptionStorage& a,
                                     const OptionStorage& b) requires std::equality_comparable<T> {
        return a.hasValue == b.hasValue && a.value == b.value;
    }
};

template <class T>
struct OptionStorage<T, false> {
    std::optional<T> value;
    bool hasValue = false;

    constexpr OptionStorage() = default;
    template <class U>
    constexpr OptionStorage(std::in_place_t, U&& v) : value(std::forward<U>(v)), hasValue(true) {}

    [[nodiscard]] constexpr const T& Get() const noexcept { return *value; }
    friend constexpr bool operator==(const OptionStorage& a,
                                     const OptionStorage& b) requires std::equality_comparable<T> {
        return a.hasValue == b.hasValue && (!a.hasValue || *a.value == *b.value);
    }
};

// A null C string or pointer handed to a plain type (text from a const char*) means "missing".
template <class TValue, class U>
constexpr bool IsNullSource(const U& source) noexcept {
    using D = std::remove_cvref_t<U>;
    if constexpr (IsNullableKind<D> && !IsNullableKind<TValue> && !IsOptionType<TValue>::value) {
        return NullableTraits<D>::IsNull(source);
    } else {
        return false;
    }
}

// Implicit, non-narrowing conversion: an option of bool never silently takes a pointer or an int.
template <class U, class T>
concept NonNarrowingTo = std::is_convertible_v<U, T> && requires(U&& u) {
    T{std::forward<U>(u)};
};

}  // namespace Detail

// Holds one value (a Some) or nothing (a None). The default-constructed option is a None; a null
// pointer or an empty std::optional also gives a None; every other value, zero and false included,
// gives a Some. Read it only through the branching members or a range-for over zero or one element.
template <class TValue>
class Option {
    static_assert(!std::is_reference_v<TValue>, "Option holds values; use a pointer for a reference");

public:
    using value_type = TValue;

    // Spent after the single element has been read. Current() is the held value in every state,
    // the default value for a None.
    class OptionEnumerator {
    public:
        constexpr OptionEnumerator() = default;
        constexpr explicit OptionEnumerator(const TValue& value) : storage_(std::in_place, value) {}

        constexpr bool MoveNext() noexcept {
            if (!storage_.hasValue) {
                return false;
            }
            storage_.hasValue = false;
            return true;
        }
        [[nodiscard]] constexpr const TValue& Current() const noexcept { return storage_.Get(); }

    private:
        Detail::OptionStorage<TValue> storage_;
    };

    // Range-for support: begin() equals end() for a None; one step reaches end() for a Some.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using iterator_concept = std::forward_iterator_tag;
        using value_type = TValue;
        using difference_type = std::ptrdiff_t;
        using pointer = const TValue*;
        using reference = const TValue&;

        constexpr Iterator() = default;
        constexpr explicit Iterator(const Option* option) noexcept : option_(option) {}

        constexpr reference operator*() const noexcept { return option_->storage_.Get(); }
        constexpr pointer operator->() const noexcept { return std::addressof(option_->storage_.Get()); }
        constexpr Iterator& operator++() noexcept {
            option_ = nullptr;
            return *this;
        }
        constexpr Iterator operator++(int) noexcept {
            Iterator previous = *this;
            option_ = nullptr;
            return previous;
        }
        friend constexpr bool operator==(const Iterator&, const Iterator&) = default;

    private:
        const Option* option_ = nullptr;
    };

    constexpr Option() = default;

    // The construction rule: store the value, Some unless it is a null reference or an empty nullable.
    // `return nullptr;` and `return {};` both give a None.
    template <class U = TValue>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Option> &&
             Detail::NonNarrowingTo<
                 U, TValue>) constexpr Option(U&& value)  // NOLINT(google-explicit-constructor):
                                                          // a value converts to its option
        : storage_(MakeStorage(std::forward<U>(value))) {}

    // Made afresh at each call; there is no shared instance.
    [[nodiscard]] static constexpr Option None() { return Option(); }

    [[nodiscard]] constexpr bool HasValue() const noexcept { return storage_.hasValue; }

    template <class TResult = Detail::DeduceResult, class FSome, class FNone>
    constexpr decltype(auto) Match(FSome&& some, FNone&& none) const {
        using R = ResultOf<TResult, std::invoke_result_t<FSome, const TValue&>, std::invoke_result_t<FNone>>;
        if (HasValue()) {
            return static_cast<R>(std::invoke(std::forward<FSome>(some), storage_.Get()));
        }
        return static_cast<R>(std::invoke(std::forward<FNone>(none)));
    }

    template <class TResult = Detail::DeduceResult, class TContext, class FSome, class FNone>
    constexpr decltype(auto) Match(TContext&& context, FSome&& some, FNone&& none) const {
        using R = ResultOf<TResult, std::invoke_result_t<FSome, TContext&, const TValue&>,
                           std::invoke_result_t<FNone, TContext&>>;
        if (HasValue()) {
            return static_cast<R>(std::invoke(std::forward<FSome>(some), context, storage_.Get()));
        }
        return static_cast<R>(std::invoke(std::forward<FNone>(none), context));
    }

    template <class FAction>
    constexpr void MatchSome(FAction&& action) const {
        if (HasValue()) {
            std::invoke(std::forward<FAction>(action), storage_.Get());
        }
    }

    template <class TContext, class FAction>
    constexpr void MatchSome(TContext&& context, FAction&& action) const {
        if (HasValue()) {
            std::invoke(std::forward<FAction>(action), context, storage_.Get());
        }
    }

    template <class TContext, class FAction>
    constexpr void MatchNone(TContext&& context, FAction&& action) const {
        if (!HasValue()) {
            std::invoke(std::forward<FAction>(action), context);
        }
    }

    // A function returning an option gives an option of an option; Bind or Flatten removes the layer.
    template <class FMap>
    constexpr auto Map(FMap&& map) const -> Option<std::decay_t<std::invoke_result_t<FMap, const TValue&>>> {
        using R = std::decay_t<std::invoke_result_t<FMap, const TValue&>>;
        if (!HasValue()) {
            return Option<R>();
        }
        return Option<R>::FromResult(std::invoke(std::forward<FMap>(map), storage_.Get()));
    }

    template <class TContext, class FMap>
    constexpr auto Map(TContext&& context, FMap&& map) const
        -> Option<std::decay_t<std::invoke_result_t<FMap, TContext&, const TValue&>>> {
        using R = std::decay_t<std::invoke_result_t<FMap, TContext&, const TValue&>>;
        if (!HasValue()) {
            return Option<R>();
        }
        return Option<R>::FromResult(std::invoke(std::forward<FMap>(map), context, storage_.Get()));
    }

    template <class FPredicate>
    [[nodiscard]] constexpr Option Filter(FPredicate&& predicate) const {
        if (HasValue() && std::invoke(std::forward<FPredicate>(predicate), storage_.Get())) {
            return *this;
        }
        return Option();
    }

    template <class TContext, class FPredicate>
    [[nodiscard]] constexpr Option Filter(TContext&& context, FPredicate&& predicate) const {
        if (HasValue() && std::invoke(std::forward<FPredicate>(predicate), context, storage_.Get())) {
            return *this;
        }
        return Option();
    }

    template <class FPredicate>
    [[nodiscard]] constexpr bool Exists(FPredicate&& predicate) const {
        return HasValue() &&
               static_cast<bool>(std::invoke(std::forward<FPredicate>(predicate), storage_.Get()));
    }

    template <class TContext, class FPredicate>
    [[nodiscard]] constexpr bool Exists(TContext&& context, FPredicate&& predicate) const {
        return HasValue() &&
               static_cast<bool>(std::invoke(std::forward<FPredicate>(predicate), context, storage_.Get()));
    }

    [[nodiscard]] constexpr TValue GetOrElse(TValue other) const {
        if (HasValue()) {
            return storage_.Get();
        }
        return other;
    }

    template <class FOther>
    [[nodiscard]] constexpr TValue GetOrElseLazy(FOther&& getOther) const {
        if (HasValue()) {
            return storage_.Get();
        }
        return std::invoke(std::forward<FOther>(getOther));
    }

    template <class TContext, class FOther>
    [[nodiscard]] constexpr TValue GetOrElseLazy(TContext&& context, FOther&& getOther) const {
        if (HasValue()) {
            return storage_.Get();
        }
        return std::invoke(std::forward<FOther>(getOther), context);
    }

    [[nodiscard]] constexpr OptionEnumerator GetEnumerator() const {
        if (HasValue()) {
            return OptionEnumerator(storage_.Get());
        }
        return OptionEnumerator();
    }

    [[nodiscard]] constexpr Iterator begin() const noexcept { return Iterator(HasValue() ? this : nullptr); }
    [[nodiscard]] constexpr Iterator end() const noexcept { return Iterator(); }

    // Member-wise: equal flags and equal values; every None of a type equals every other None.
    friend constexpr bool operator==(const Option& a,
                                     const Option& b) requires std::equality_comparable<TValue> {
        return a.storage_ == b.storage_;
    }

private:
    template <class T>
    friend class Option;

    using Storage = Detail::OptionStorage<TValue>;

    template <class TResult, class RSome, class RNone>
    using ResultOf = std::conditional_t<std::is_same_v<TResult, Detail::DeduceResult>,
                                        std::conditional_t<std::is_void_v<RSome> || std::is_void_v<RNone>,
                                                           void, std::common_type_t<RSome, RNone>>,
                                        TResult>;

    template <class U>
    static constexpr Storage MakeStorage(U&& value) {
        if constexpr (IsNullableKind<TValue>) {
            TValue held(std::forward<U>(value));
            if (NullableTraits<std::remove_cv_t<TValue>>::IsNull(held)) {
                return Storage();
            }
            return Storage(std::in_place, std::move(held));
        } else {
            if (Detail::IsNullSource<TValue>(value)) {
                return Storage();
            }
            return Storage(std::in_place, std::forward<U>(value));
        }
    }

    // Map's result goes through the construction rule, whatever cv or reference it came with.
    template <class U>
    static constexpr Option FromResult(U&& result) {
        return Option(FromStorage{}, MakeStorage(std::forward<U>(result)));
    }

    struct FromStorage {};
    constexpr Option(FromStorage, Storage storage) : storage_(std::move(storage)) {}

    Storage storage_;
};

}  // namespace Tarnwick::Common
