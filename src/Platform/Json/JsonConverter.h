#pragma once

#include <algorithm>
#include <charconv>
#include <concepts>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Platform/Core/AsciiCase.h"
#include "Platform/Json/JsonEnumNames.h"
#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonWriter.h"
#include "Platform/Json/NullableTraits.h"

namespace Platform {
class DateTime;
class TimeSpan;
class Guid;
}  // namespace Platform

namespace Platform::Json {

// How a type is written and read:
//   static void Write(JsonWriter&, const V&);
//   static bool Read(JsonReader&, V&);   // consumes exactly one value; false after reader.Fail(...)
// Types that cannot be absent keep their current value when the JSON holds null.
// Classes join through a ClassContract (see ClassContract.h); other types by specialising this.
template <class V>
struct JsonConverter;

template <class V>
concept HasJsonConverter = requires(JsonWriter& w, JsonReader& r, const V& cv, V& v) {
    JsonConverter<V>::Write(w, cv);
    { JsonConverter<V>::Read(r, v) } -> std::same_as<bool>;
};

// Whether a value equals its type's default, for DefaultValueHandling::Ignore. Text counts as default when
// empty (it stands for a string that may be null). Containers and classes are never default.
template <class V>
struct JsonDefaultValue {
    static bool Is(const V& /*value*/) { return false; }
};

template <class V>
requires std::is_arithmetic_v<V> || std::is_enum_v<V>
struct JsonDefaultValue<V> {
    static bool Is(const V& value) { return value == V{}; }
};

template <Nullable V>
struct JsonDefaultValue<V> {
    static bool Is(const V& value) { return !NullableTraits<V>::HasValue(value); }
};

template <>
struct JsonDefaultValue<std::string> {
    static bool Is(const std::string& value) { return value.empty(); }
};

template <>
struct JsonDefaultValue<DateTime> {
    static bool Is(const DateTime& value);  // the minimum date-time
};

template <>
struct JsonDefaultValue<TimeSpan> {
    static bool Is(const TimeSpan& value);
};

template <>
struct JsonDefaultValue<Guid> {
    static bool Is(const Guid& value);
};

// Stateless converter object that forwards to JsonConverter<V>; the default of every member.
struct DefaultConverter {
    template <class V>
    void Write(JsonWriter& writer, const V& value) const {
        JsonConverter<V>::Write(writer, value);
    }
    template <class V>
    bool Read(JsonReader& reader, V& value) const {
        return JsonConverter<V>::Read(reader, value);
    }
};

// Reads one value; a null for a type that cannot be absent is skipped and the value kept.
inline bool SkipNull(JsonReader& reader) {
    if (reader.PeekNull()) {
        reader.Skip();
        return true;
    }
    return false;
}

template <>
struct JsonConverter<bool> {
    static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
    static bool Read(JsonReader& reader, bool& value) { return SkipNull(reader) || reader.ReadBool(value); }
};

template <class V>
requires std::is_integral_v<V> &&(!std::is_same_v<V, bool>)struct JsonConverter<V> {
    static void Write(JsonWriter& writer, V value) {
        if constexpr (std::is_signed_v<V>) {
            writer.Int(value);
        } else {
            writer.UInt(value);
        }
    }
    static bool Read(JsonReader& reader, V& value) { return SkipNull(reader) || reader.ReadInteger(value); }
};

template <std::floating_point V>
struct JsonConverter<V> {
    static void Write(JsonWriter& writer, V value) {
        if constexpr (std::is_same_v<V, float>) {
            writer.Float(value);
        } else {
            writer.Double(static_cast<double>(value));
        }
    }
    static bool Read(JsonReader& reader, V& value) {
        if (SkipNull(reader)) {
            return true;
        }
        double wide = 0;
        if (!reader.ReadDouble(wide)) {
            return false;
        }
        value = static_cast<V>(wide);
        return true;
    }
};

template <>
struct JsonConverter<std::string> {
    static void Write(JsonWriter& writer, const std::string& value) { writer.String(value); }
    static bool Read(JsonReader& reader, std::string& value) { return reader.ReadString(value); }
};

namespace Detail {

template <class E>
bool EnumFromName(std::string_view text, E& value) {
    if constexpr (HasEnumNames<E>) {
        for (const auto& [candidate, name] : JsonEnumNames<E>::Values) {
            if (EqualsIgnoreAsciiCase(name, text)) {
                value = candidate;
                return true;
            }
        }
    }
    std::underlying_type_t<E> number{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc() && ptr == text.data() + text.size() && !text.empty()) {
        value = static_cast<E>(number);
        return true;
    }
    return false;
}

template <class E>
std::string EnumKeyText(E value) {
    if constexpr (HasEnumNames<E>) {
        for (const auto& [candidate, name] : JsonEnumNames<E>::Values) {
            if (candidate == value) {
                return std::string(name);
            }
        }
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace Detail

template <class E>
requires std::is_enum_v<E>
struct JsonConverter<E> {
    using Underlying = std::underlying_type_t<E>;
    static void Write(JsonWriter& writer, E value) {
        JsonConverter<Underlying>::Write(writer, static_cast<Underlying>(value));
    }
    static bool Read(JsonReader& reader, E& value) {
        if (SkipNull(reader)) {
            return true;
        }
        if (reader.PeekKind() == JsonTokenKind::String) {
            const std::string_view text = reader.PeekText();
            if (!Detail::EnumFromName(text, value)) {
                return reader.Fail("\"" + std::string(text) + "\" is not a value of this enumeration");
            }
            reader.Skip();
            return true;
        }
        Underlying number{};
        if (!reader.ReadInteger(number)) {
            return false;
        }
        value = static_cast<E>(number);
        return true;
    }
};

// Date-times without a converter: ISO 8601 round-trip text ("2021-03-04T05:06:07.5Z").
template <>
struct JsonConverter<DateTime> {
    static void Write(JsonWriter& writer, const DateTime& value);
    static bool Read(JsonReader& reader, DateTime& value);
};

// Spans without a converter: "[-][d.]hh:mm:ss[.fffffff]".
template <>
struct JsonConverter<TimeSpan> {
    static void Write(JsonWriter& writer, const TimeSpan& value);
    static bool Read(JsonReader& reader, TimeSpan& value);
};

// Hyphenated 36-character text.
template <>
struct JsonConverter<Guid> {
    static void Write(JsonWriter& writer, const Guid& value);
    static bool Read(JsonReader& reader, Guid& value);
};

template <Nullable W>
struct JsonConverter<W> {
    using Traits = NullableTraits<W>;
    using Inner = typename Traits::ValueType;
    static void Write(JsonWriter& writer, const W& value) {
        if (Traits::HasValue(value)) {
            JsonConverter<Inner>::Write(writer, Traits::Value(value));
        } else {
            writer.Null();
        }
    }
    static bool Read(JsonReader& reader, W& value) {
        if (reader.PeekNull()) {
            reader.Skip();
            Traits::Reset(value);
            return true;
        }
        Inner inner{};
        if (!JsonConverter<Inner>::Read(reader, inner)) {
            return false;
        }
        Traits::Set(value, std::move(inner));
        return true;
    }
};

namespace Detail {

// Reads an array into a container through `add`. An object written with a "$type" marker is read
// through its "$values" array; the marker itself is never looked at.
template <class E, class Add>
bool ReadSequence(JsonReader& reader, Add&& add) {
    if (reader.PeekKind() == JsonTokenKind::BeginObject) {
        reader.BeginObject();
        std::string_view key;
        bool found = false;
        while (reader.NextMember(key)) {
            if (key == "$values" && !found) {
                found = true;
                if (!ReadSequence<E>(reader, add)) {
                    return false;
                }
            } else {
                reader.Skip();
            }
        }
        return found || reader.Fail("expected an array, found an object");
    }
    if (!reader.BeginArray()) {
        return false;
    }
    while (reader.NextElement()) {
        E element{};
        if (!JsonConverter<E>::Read(reader, element)) {
            return false;
        }
        add(std::move(element));
    }
    return true;
}

template <class Container>
void WriteSequence(JsonWriter& writer, const Container& values) {
    using E = typename Container::value_type;
    writer.BeginArray();
    for (const auto& element : values) {
        JsonConverter<E>::Write(writer, static_cast<const E&>(element));
    }
    writer.EndArray();
}

// Object keys: text as is, integers in decimal, enumerations by name when they have names.
template <class K>
struct JsonKey;

template <>
struct JsonKey<std::string> {
    static std::string Text(const std::string& key) { return key; }
    static bool Parse(std::string_view text, std::string& key) {
        key.assign(text);
        return true;
    }
};

template <class K>
requires std::is_integral_v<K> &&(!std::is_same_v<K, bool>)struct JsonKey<K> {
    static std::string Text(K key) { return std::to_string(key); }
    static bool Parse(std::string_view text, K& key) {
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
        return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
    }
};

template <class K>
requires std::is_enum_v<K>
struct JsonKey<K> {
    static std::string Text(K key) { return EnumKeyText(key); }
    static bool Parse(std::string_view text, K& key) { return EnumFromName(text, key); }
};

template <class Map>
bool ReadMap(JsonReader& reader, Map& map) {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    if (SkipNull(reader)) {
        return true;
    }
    if (!reader.BeginObject()) {
        return false;
    }
    map.clear();
    std::string_view name;
    while (reader.NextMember(name)) {
        K key{};
        if (!JsonKey<K>::Parse(name, key)) {
            return reader.Fail("\"" + std::string(name) + "\" is not a valid key");
        }
        V value{};
        if (!JsonConverter<V>::Read(reader, value)) {
            return false;
        }
        map.insert_or_assign(std::move(key), std::move(value));
    }
    return true;
}

template <class Map>
void WriteMap(JsonWriter& writer, const Map& map, bool sortKeys) {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    writer.BeginObject();
    if (sortKeys) {
        // Hash order changes with history; sorted keys keep equal documents byte-identical.
        std::vector<std::pair<std::string, const V*>> entries;
        entries.reserve(map.size());
        for (const auto& [key, value] : map) {
            entries.emplace_back(JsonKey<K>::Text(key), &value);
        }
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [key, value] : entries) {
            writer.Key(key);
            JsonConverter<V>::Write(writer, *value);
        }
    } else {
        for (const auto& [key, value] : map) {
            writer.Key(JsonKey<K>::Text(key));
            JsonConverter<V>::Write(writer, value);
        }
    }
    writer.EndObject();
}

}  // namespace Detail

template <class E, class A>
struct JsonConverter<std::vector<E, A>> {
    static void Write(JsonWriter& writer, const std::vector<E, A>& values) {
        Detail::WriteSequence(writer, values);
    }
    static bool Read(JsonReader& reader, std::vector<E, A>& values) {
        if (SkipNull(reader)) {
            return true;
        }
        values.clear();
        return Detail::ReadSequence<E>(reader, [&](E&& element) { values.push_back(std::move(element)); });
    }
};

template <class E, class C, class A>
struct JsonConverter<std::set<E, C, A>> {
    static void Write(JsonWriter& writer, const std::set<E, C, A>& values) {
        Detail::WriteSequence(writer, values);
    }
    static bool Read(JsonReader& reader, std::set<E, C, A>& values) {
        if (SkipNull(reader)) {
            return true;
        }
        values.clear();
        return Detail::ReadSequence<E>(reader, [&](E&& element) { values.insert(std::move(element)); });
    }
};

template <class E, class H, class Eq, class A>
struct JsonConverter<std::unordered_set<E, H, Eq, A>> {
    static void Write(JsonWriter& writer, const std::unordered_set<E, H, Eq, A>& values) {
        std::vector<E> sorted(values.begin(), values.end());
        std::sort(sorted.begin(), sorted.end());
        Detail::WriteSequence(writer, sorted);
    }
    static bool Read(JsonReader& reader, std::unordered_set<E, H, Eq, A>& values) {
        if (SkipNull(reader)) {
            return true;
        }
        values.clear();
        return Detail::ReadSequence<E>(reader, [&](E&& element) { values.insert(std::move(element)); });
    }
};

template <class K, class V, class C, class A>
struct JsonConverter<std::map<K, V, C, A>> {
    static void Write(JsonWriter& writer, const std::map<K, V, C, A>& map) {
        // Integer and enumeration keys are sorted by value already; their text order would differ.
        Detail::WriteMap(writer, map, false);
    }
    static bool Read(JsonReader& reader, std::map<K, V, C, A>& map) { return Detail::ReadMap(reader, map); }
};

template <class K, class V, class H, class Eq, class A>
struct JsonConverter<std::unordered_map<K, V, H, Eq, A>> {
    static void Write(JsonWriter& writer, const std::unordered_map<K, V, H, Eq, A>& map) {
        Detail::WriteMap(writer, map, true);
    }
    static bool Read(JsonReader& reader, std::unordered_map<K, V, H, Eq, A>& map) {
        return Detail::ReadMap(reader, map);
    }
};

}  // namespace Platform::Json
