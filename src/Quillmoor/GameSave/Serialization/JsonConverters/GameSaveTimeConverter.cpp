#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonToken.h"
#include "Platform/Json/JsonWriter.h"

namespace Tarnwick::Quillmoor::GameSave::Serialization::JsonConverters {

namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using Platform::Json::JsonReader;
using Platform::Json::JsonTokenKind;

// The token as the log shows it: booleans capitalised, containers and null as nothing.
std::string ValueText(const JsonReader& reader) {
    const auto& token = reader.Peek();
    switch (token.kind) {
        case JsonTokenKind::Boolean:
            return token.boolean ? "True" : "False";
        case JsonTokenKind::Integer:
        case JsonTokenKind::Unsigned:
        case JsonTokenKind::Float:
        case JsonTokenKind::String:
            return reader.PeekValueText();
        default:
            return {};
    }
}

// Consumes the value; the caller gives the member its default.
void LogUnsupported(JsonReader& reader, std::string_view declaredType) {
    std::string message = "Parsing date time failed. ";
    message += JsonReader::KindName(reader.PeekKind());
    message += " type is not supported. ";
    message += "Defaulting to default value for ";
    message += declaredType;
    message += "\nValue: ";
    message += ValueText(reader);
    TWDebug::LogError(message);
    reader.Skip();
}

// Reads a date-time, or nothing after logging. Null counts as absent only where the member may be absent.
std::optional<DateTime> ReadDateTime(JsonReader& reader, bool optional) {
    const auto& token = reader.Peek();
    switch (token.kind) {
        case JsonTokenKind::Unsigned:
            if (token.unsignedInteger <= static_cast<uint64_t>(DateTime::MaxTicks)) {
                const DateTime value(static_cast<int64_t>(token.unsignedInteger), DateTimeKind::Utc);
                reader.Skip();
                return value;
            }
            break;
        case JsonTokenKind::String:
            if (auto parsed = DateTime::ParseIso(reader.PeekText())) {
                reader.Skip();
                return parsed;
            }
            break;
        case JsonTokenKind::Null:
            if (optional) {
                reader.Skip();
                return std::nullopt;
            }
            break;
        default:
            break;
    }
    LogUnsupported(reader, "DateTime");
    return std::nullopt;
}

std::optional<TimeSpan> ReadTimeSpan(JsonReader& reader, bool optional) {
    const auto& token = reader.Peek();
    switch (token.kind) {
        case JsonTokenKind::Integer: {
            const TimeSpan value(token.integer);
            reader.Skip();
            return value;
        }
        case JsonTokenKind::Unsigned:
            if (token.unsignedInteger <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                const TimeSpan value(static_cast<int64_t>(token.unsignedInteger));
                reader.Skip();
                return value;
            }
            break;
        case JsonTokenKind::Null:
            if (optional) {
                reader.Skip();
                return std::nullopt;
            }
            break;
        default:
            break;
    }
    LogUnsupported(reader, "TimeSpan");
    return std::nullopt;
}

}  // namespace

void GameSaveTimeConverter::Write(Platform::Json::JsonWriter& writer, const DateTime& value) const {
    writer.Int(value.Ticks());
}

void GameSaveTimeConverter::Write(Platform::Json::JsonWriter& writer,
                                  const std::optional<DateTime>& value) const {
    if (value) {
        writer.Int(value->Ticks());
    } else {
        writer.Null();
    }
}

void GameSaveTimeConverter::Write(Platform::Json::JsonWriter& writer, const TimeSpan& value) const {
    writer.Int(value.Ticks());
}

void GameSaveTimeConverter::Write(Platform::Json::JsonWriter& writer,
                                  const std::optional<TimeSpan>& value) const {
    if (value) {
        writer.Int(value->Ticks());
    } else {
        writer.Null();
    }
}

bool GameSaveTimeConverter::Read(JsonReader& reader, DateTime& value) const {
    value = ReadDateTime(reader, false).value_or(DateTime::MinValue());
    return true;
}

bool GameSaveTimeConverter::Read(JsonReader& reader, std::optional<DateTime>& value) const {
    value = ReadDateTime(reader, true);
    return true;
}

bool GameSaveTimeConverter::Read(JsonReader& reader, TimeSpan& value) const {
    value = ReadTimeSpan(reader, false).value_or(TimeSpan::Zero());
    return true;
}

bool GameSaveTimeConverter::Read(JsonReader& reader, std::optional<TimeSpan>& value) const {
    value = ReadTimeSpan(reader, true);
    return true;
}

}  // namespace Tarnwick::Quillmoor::GameSave::Serialization::JsonConverters
