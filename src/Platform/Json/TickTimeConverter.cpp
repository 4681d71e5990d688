/*
 * Writes date-times and time spans as whole tick counts and reads them back. The TryRead methods
 * look at the current token and skip it only when they can use it. The Read methods build on them:
 * an unusable value is logged and skipped, and the result is empty.
 */
#include "Platform/Json/TickTimeConverter.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Platform::Json {

namespace {

// The value is consumed and the member takes its default.
void LogUnsupported(JsonReader& reader, std::string_view typeName) {
    // The message must be built before Skip, because the kind and text are those of the value the
    // reader currently stands on.
    const std::string message = "Parsing date time failed. " +
                                std::string(JsonReader::KindName(reader.PeekKind())) +
                                " type is not supported. Defaulting to default value for " +
                                std::string(typeName) + "\nValue: " + reader.PeekValueText();
    reader.LogError(message);
    reader.Skip();
}

}  // namespace

void TickTimeConverter::WriteTicks(JsonWriter& writer, const DateTime& value) {
    writer.Int(value.Ticks());
}

void TickTimeConverter::WriteTicks(JsonWriter& writer, const TimeSpan& value) {
    writer.Int(value.Ticks());
}

// Returning false leaves both the token and `value` untouched, so the caller can still report it.
// True with an empty `value` means a null was accepted.
bool TickTimeConverter::TryReadDateTime(JsonReader& reader, bool nullable, std::optional<DateTime>& value) {
    const JsonToken& token = reader.Peek();
    switch (token.kind) {
        case JsonTokenKind::Unsigned:
            // Ticks beyond the calendar cannot be a date-time; treated like any other unusable value.
            if (token.unsignedInteger <= static_cast<uint64_t>(DateTime::MaxTicks)) {
                value = DateTime(static_cast<int64_t>(token.unsignedInteger), DateTimeKind::Utc);
                reader.Skip();
                return true;
            }
            break;
        case JsonTokenKind::String:
            if (auto parsed = DateTime::ParseIso(reader.PeekText())) {
                value = parsed;
                reader.Skip();
                return true;
            }
            break;
        case JsonTokenKind::Null:
            if (nullable) {
                value.reset();
                reader.Skip();
                return true;
            }
            break;
        // Negative integers end up here as well, since a date-time takes only tick counts from 0
        // up.
        default:
            break;
    }
    return false;
}

bool TickTimeConverter::TryReadTimeSpan(JsonReader& reader, bool nullable, std::optional<TimeSpan>& value) {
    const JsonToken& token = reader.Peek();
    switch (token.kind) {
        // Unlike a date-time, a span may be negative; a string is not accepted.
        case JsonTokenKind::Integer:
            value = TimeSpan(token.integer);
            reader.Skip();
            return true;
        case JsonTokenKind::Unsigned:
            // Guards the cast: 9223372036854775808 is one past the largest int64_t and is refused.
            if (token.unsignedInteger <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                value = TimeSpan(static_cast<int64_t>(token.unsignedInteger));
                reader.Skip();
                return true;
            }
            break;
        case JsonTokenKind::Null:
            if (nullable) {
                value.reset();
                reader.Skip();
                return true;
            }
            break;
        default:
            break;
    }
    return false;
}

// An empty result stands for an accepted null as well as an unusable value; only the latter is
// logged. Without `nullable`, null counts as unusable.
std::optional<DateTime> TickTimeConverter::ReadDateTime(JsonReader& reader, bool nullable) {
    std::optional<DateTime> value;
    if (!TryReadDateTime(reader, nullable, value)) {
        LogUnsupported(reader, nullable ? "Nullable<DateTime>" : "DateTime");
    }
    return value;
}

std::optional<TimeSpan> TickTimeConverter::ReadTimeSpan(JsonReader& reader, bool nullable) {
    std::optional<TimeSpan> value;
    if (!TryReadTimeSpan(reader, nullable, value)) {
        LogUnsupported(reader, nullable ? "Nullable<TimeSpan>" : "TimeSpan");
    }
    return value;
}

}  // namespace Platform::Json
