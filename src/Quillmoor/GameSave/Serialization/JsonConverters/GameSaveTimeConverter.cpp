/*
 * Converts date-times and time spans to and from integer ticks in the save's JSON. The four
 * readers share two helpers, which hand the token to TickTimeConverter and get back a value or
 * nothing; each public Read then decides what nothing means for its member. An unsupported token
 * is logged and skipped, so the rest of the document can still load.
 */
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"

#include <string>
#include <string_view>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonToken.h"
#include "Platform/Json/JsonWriter.h"
#include "Platform/Json/TickTimeConverter.h"

namespace Tarnwick::Quillmoor::GameSave::Serialization::JsonConverters {

namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Platform::Json::JsonReader;
using Platform::Json::JsonTokenKind;
using Platform::Json::TickTimeConverter;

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
    // The message is put together before Skip, since the kind and the text both come from the
    // token still waiting in the reader. A true where a date-time belongs gives a message ending
    // in "Value: True".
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
    // Empty has two causes: a refused token, which is logged, and a null accepted because optional
    // is true, which is not.
    std::optional<DateTime> value;
    if (!TickTimeConverter::TryReadDateTime(reader, optional, value)) {
        LogUnsupported(reader, "DateTime");
    }
    return value;
}

std::optional<TimeSpan> ReadTimeSpan(JsonReader& reader, bool optional) {
    std::optional<TimeSpan> value;
    if (!TickTimeConverter::TryReadTimeSpan(reader, optional, value)) {
        LogUnsupported(reader, "TimeSpan");
    }
    return value;
}

}  // namespace

void GameSaveTimeConverter::Write(Platform::Json::JsonWriter& writer, const DateTime& value) const {
    writer.Int(value.Ticks());
}

void GameSaveTimeConverter::Write(Platform::Json::JsonWriter& writer,
                                  const std::optional<DateTime>& value) const {
    // The null keeps an absent time apart from one of 0 ticks, which is a real value.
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
    // Passing false makes null an unsupported token, so it is logged and the member becomes the
    // minimum date-time.
    value = ReadDateTime(reader, false).value_or(DateTime::MinValue());
    // True even after a refused value: the member already has its default, and false would report
    // a failed read.
    return true;
}

bool GameSaveTimeConverter::Read(JsonReader& reader, std::optional<DateTime>& value) const {
    value = ReadDateTime(reader, true);
    return true;
}

bool GameSaveTimeConverter::Read(JsonReader& reader, TimeSpan& value) const {
    // Once loaded, a refused span can't be told from a stored span of 0 ticks.
    value = ReadTimeSpan(reader, false).value_or(TimeSpan::Zero());
    return true;
}

bool GameSaveTimeConverter::Read(JsonReader& reader, std::optional<TimeSpan>& value) const {
    value = ReadTimeSpan(reader, true);
    return true;
}

}  // namespace Tarnwick::Quillmoor::GameSave::Serialization::JsonConverters
