#pragma once

#include <optional>
#include <type_traits>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonWriter.h"
#include "Platform/Json/NullableTraits.h"

namespace Platform::Json {

// Member converter for date-times and spans (plain or nullable) stored as tick counts.
// Writes the ticks as an integer (absent: null; the kind is not stored). Reads an integer as that many
// ticks (a date-time gets kind UTC), ISO 8601 text as that date-time, null as absent. Anything else never
// fails the read: it is logged and the member takes its default (absent, the minimum date-time, zero).
class TickTimeConverter {
public:
    template <class V>
    void Write(JsonWriter& writer, const V& value) const {
        if constexpr (Nullable<V>) {
            if (!NullableTraits<V>::HasValue(value)) {
                writer.Null();
                return;
            }
            WriteTicks(writer, NullableTraits<V>::Value(value));
        } else {
            WriteTicks(writer, value);
        }
    }

    template <class V>
    bool Read(JsonReader& reader, V& value) const {
        if constexpr (Nullable<V>) {
            using Inner = typename NullableTraits<V>::ValueType;
            static_assert(std::is_same_v<Inner, DateTime> || std::is_same_v<Inner, TimeSpan>,
                          "TickTimeConverter handles date-times and time spans");
            if (auto read = ReadTicks<Inner>(reader, true)) {
                NullableTraits<V>::Set(value, std::move(*read));
            } else {
                NullableTraits<V>::Reset(value);
            }
        } else {
            static_assert(std::is_same_v<V, DateTime> || std::is_same_v<V, TimeSpan>,
                          "TickTimeConverter handles date-times and time spans");
            value = ReadTicks<V>(reader, false).value_or(V{});
        }
        return true;
    }

    // Ticks, ISO 8601 text or, where `nullable`, null (left absent) are consumed into `value`; anything
    // else returns false with nothing consumed, for the caller to report.
    static bool TryReadDateTime(JsonReader& reader, bool nullable, std::optional<DateTime>& value);
    static bool TryReadTimeSpan(JsonReader& reader, bool nullable, std::optional<TimeSpan>& value);

private:
    template <class V>
    static std::optional<V> ReadTicks(JsonReader& reader, bool nullable) {
        if constexpr (std::is_same_v<V, DateTime>) {
            return ReadDateTime(reader, nullable);
        } else {
            return ReadTimeSpan(reader, nullable);
        }
    }
    static void WriteTicks(JsonWriter& writer, const DateTime& value);
    static void WriteTicks(JsonWriter& writer, const TimeSpan& value);
    static std::optional<DateTime> ReadDateTime(JsonReader& reader, bool nullable);
    static std::optional<TimeSpan> ReadTimeSpan(JsonReader& reader, bool nullable);
};

}  // namespace Platform::Json
