#pragma once

#include <optional>

#include "Platform/Json/JsonFwd.h"

namespace Platform {
class DateTime;
class TimeSpan;
}  // namespace Platform

namespace Tarnwick::Quillmoor::GameSave::Serialization::JsonConverters {

// Member converter for the save's times stored as tick counts. Writes the ticks as an integer (the kind is
// not stored; absent is null). Reads an integer as ticks (a date-time gets kind UTC), ISO 8601 text as that
// date-time, null as absent. Any other form never fails the read: it is logged and the member takes its
// default (absent, the minimum date-time, the zero span), as older saves may hold such values.
class GameSaveTimeConverter {
public:
    void Write(Platform::Json::JsonWriter& writer, const Platform::DateTime& value) const;
    void Write(Platform::Json::JsonWriter& writer, const std::optional<Platform::DateTime>& value) const;
    void Write(Platform::Json::JsonWriter& writer, const Platform::TimeSpan& value) const;
    void Write(Platform::Json::JsonWriter& writer, const std::optional<Platform::TimeSpan>& value) const;

    bool Read(Platform::Json::JsonReader& reader, Platform::DateTime& value) const;
    bool Read(Platform::Json::JsonReader& reader, std::optional<Platform::DateTime>& value) const;
    bool Read(Platform::Json::JsonReader& reader, Platform::TimeSpan& value) const;
    bool Read(Platform::Json::JsonReader& reader, std::optional<Platform::TimeSpan>& value) const;
};

}  // namespace Tarnwick::Quillmoor::GameSave::Serialization::JsonConverters
