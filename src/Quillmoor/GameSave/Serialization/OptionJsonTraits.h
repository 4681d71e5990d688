#pragma once

#include <utility>

#include "Common/Option/Option.h"
#include "Platform/Json/NullableTraits.h"

// Lets save members be options: none is left out (or written as null) and null reads back as none.
// Include it in every file that declares the JSON form of a class with an option member.
template <class T>
struct Platform::Json::NullableTraits<Tarnwick::Common::Option<T>> {
    using ValueType = T;
    static bool HasValue(const Tarnwick::Common::Option<T>& value) { return value.HasValue(); }
    static const T& Value(const Tarnwick::Common::Option<T>& value) { return *value.begin(); }
    static void Set(Tarnwick::Common::Option<T>& target, T&& value) {
        target = Tarnwick::Common::Option<T>(std::move(value));
    }
    static void Reset(Tarnwick::Common::Option<T>& target) { target = Tarnwick::Common::Option<T>(); }
};
