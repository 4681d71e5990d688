#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace Platform::Json {

// Customisation point for types that may hold nothing. A wrapper type W joins the serializer by
// specialising this with:
//   using ValueType = ...;
//   static bool HasValue(const W&);
//   static const ValueType& Value(const W&);
//   static void Set(W&, ValueType&&);
//   static void Reset(W&);
// An absent value is written as null (or left out when nulls or defaults are ignored) and null reads back
// as absent.
template <class W>
struct NullableTraits;

template <class W>
concept Nullable = requires {
    typename NullableTraits<W>::ValueType;
};

template <class T>
struct NullableTraits<std::optional<T>> {
    using ValueType = T;
    static bool HasValue(const std::optional<T>& value) { return value.has_value(); }
    static const T& Value(const std::optional<T>& value) { return *value; }
    static void Set(std::optional<T>& target, T&& value) { target = std::move(value); }
    static void Reset(std::optional<T>& target) { target.reset(); }
};

template <class T>
struct NullableTraits<std::shared_ptr<T>> {
    using ValueType = T;
    static bool HasValue(const std::shared_ptr<T>& value) { return value != nullptr; }
    static const T& Value(const std::shared_ptr<T>& value) { return *value; }
    static void Set(std::shared_ptr<T>& target, T&& value) { target = std::make_shared<T>(std::move(value)); }
    static void Reset(std::shared_ptr<T>& target) { target.reset(); }
};

template <class T>
struct NullableTraits<std::unique_ptr<T>> {
    using ValueType = T;
    static bool HasValue(const std::unique_ptr<T>& value) { return value != nullptr; }
    static const T& Value(const std::unique_ptr<T>& value) { return *value; }
    static void Set(std::unique_ptr<T>& target, T&& value) { target = std::make_unique<T>(std::move(value)); }
    static void Reset(std::unique_ptr<T>& target) { target.reset(); }
};

}  // namespace Platform::Json
