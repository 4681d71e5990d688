#include "Platform/Json/JsonConverter.h"

#include <cstdint>
#include <optional>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Json/TimeSpanText.h"

namespace Platform::Json {

bool JsonDefaultValue<DateTime>::Is(const DateTime& value) {
    return value.Ticks() == 0;
}
bool JsonDefaultValue<TimeSpan>::Is(const TimeSpan& value) {
    return value.Ticks() == 0;
}
bool JsonDefaultValue<Guid>::Is(const Guid& value) {
    return value.IsEmpty();
}

void JsonConverter<DateTime>::Write(JsonWriter& writer, const DateTime& value) {
    writer.String(value.ToIsoString());
}

bool JsonConverter<DateTime>::Read(JsonReader& reader, DateTime& value) {
    if (SkipNull(reader)) {
        return true;
    }
    if (reader.PeekKind() != JsonTokenKind::String) {
        return reader.Fail("expected a date-time text, found " +
                           std::string(JsonReader::KindDescription(reader.PeekKind())));
    }
    const auto parsed = DateTime::ParseIso(reader.PeekText());
    if (!parsed) {
        return reader.Fail("\"" + std::string(reader.PeekText()) + "\" is not a date-time");
    }
    value = *parsed;
    reader.Skip();
    return true;
}

void JsonConverter<TimeSpan>::Write(JsonWriter& writer, const TimeSpan& value) {
    writer.String(value.ToString());
}

bool JsonConverter<TimeSpan>::Read(JsonReader& reader, TimeSpan& value) {
    if (SkipNull(reader)) {
        return true;
    }
    if (reader.PeekKind() != JsonTokenKind::String) {
        return reader.Fail("expected a time span text, found " +
                           std::string(JsonReader::KindDescription(reader.PeekKind())));
    }
    const auto parsed = ParseTimeSpan(reader.PeekText());
    if (!parsed) {
        return reader.Fail("\"" + std::string(reader.PeekText()) + "\" is not a time span");
    }
    value = *parsed;
    reader.Skip();
    return true;
}

void JsonConverter<Guid>::Write(JsonWriter& writer, const Guid& value) {
    writer.String(value.ToString());
}

bool JsonConverter<Guid>::Read(JsonReader& reader, Guid& value) {
    if (SkipNull(reader)) {
        return true;
    }
    if (reader.PeekKind() != JsonTokenKind::String) {
        return reader.Fail("expected a GUID text, found " +
                           std::string(JsonReader::KindDescription(reader.PeekKind())));
    }
    const auto parsed = Guid::Parse(reader.PeekText());
    if (!parsed) {
        return reader.Fail("\"" + std::string(reader.PeekText()) + "\" is not a GUID");
    }
    value = *parsed;
    reader.Skip();
    return true;
}

}  // namespace Platform::Json
