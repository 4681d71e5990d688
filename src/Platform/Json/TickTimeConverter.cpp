#include "Platform/Json/TickTimeConverter.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Platform::Json {

namespace {

// The value is consumed and the member takes its default.
void LogUnsupported(JsonReader& reader, std::string_view typeName) {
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

std::optional<DateTime> TickTimeConverter::ReadDateTime(JsonReader& reader, bool nullable) {
    const std::string_view typeName = nullable ? "Nullable<DateTime>" : "DateTime";
    const JsonToken& token = reader.Peek();
    switch (token.kind) {
        case JsonTokenKind::Unsigned:
            // Ticks beyond the calendar cannot be a date-time; treated like any other unusable value.
            if (token.unsignedInteger <= static_cast<uint64_t>(DateTime::MaxTicks)) {
                reader.Skip();
                return DateTime(static_cast<int64_t>(token.unsignedInteger), DateTimeKind::Utc);
            }
            break;
        case JsonTokenKind::String:
            if (auto parsed = DateTime::ParseIso(reader.PeekText())) {
                reader.Skip();
                return parsed;
            }
            break;
        case JsonTokenKind::Null:
            if (nullable) {
                reader.Skip();
                return std::nullopt;
            }
            break;
        default:
            break;
    }
    LogUnsupported(reader, typeName);
    return std::nullopt;
}

std::optional<TimeSpan> TickTimeConverter::ReadTimeSpan(JsonReader& reader, bool nullable) {
    const std::string_view typeName = nullable ? "Nullable<TimeSpan>" : "TimeSpan";
    const JsonToken& token = reader.Peek();
    switch (token.kind) {
        case JsonTokenKind::Integer:
            reader.Skip();
            return TimeSpan(token.integer);
        case JsonTokenKind::Unsigned:
            if (token.unsignedInteger <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                reader.Skip();
                return TimeSpan(static_cast<int64_t>(token.unsignedInteger));
            }
            break;
        case JsonTokenKind::Null:
            if (nullable) {
                reader.Skip();
                return std::nullopt;
            }
            break;
        default:
            break;
    }
    LogUnsupported(reader, typeName);
    return std::nullopt;
}

}  // namespace Platform::Json
