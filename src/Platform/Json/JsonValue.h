#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Platform/Json/JsonConverter.h"
#include "Platform/Json/JsonFwd.h"
#include "Platform/Json/JsonResult.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonSettings.h"

namespace Platform::Json {

// Parses outside text into the object model. Malformed or too deeply nested text gives an error result;
// nothing is thrown.
JsonResult<JsonValue> Parse(std::string_view text, const JsonSettings& settings = {});

// Compact unless told otherwise. Never throws: invalid UTF-8 in strings is replaced by U+FFFD.
std::string Dump(const JsonValue& value, Formatting formatting = Formatting::None, int indentSize = 2);

// The member of that name: the exact spelling first, then one that differs only in ASCII letter case.
// Null when `object` is not an object or holds no such member.
const JsonValue* FindMember(const JsonValue& object, std::string_view name);
JsonValue* FindMember(JsonValue& object, std::string_view name);

// Members of the object-model type keep any JSON value as it is; null is their default.
template <>
struct JsonDefaultValue<JsonValue> {
    static bool Is(const JsonValue& value) { return value.is_null(); }
};

template <>
struct JsonConverter<JsonValue> {
    static void Write(JsonWriter& writer, const JsonValue& value) { writer.Value(value); }
    static bool Read(JsonReader& reader, JsonValue& value) {
        reader.ReadValue(value);
        return true;
    }
};

// A typed value as an object model, written with the given settings.
template <HasJsonConverter T>
JsonValue ToJsonValue(const T& value, const JsonSettings& settings = {}) {
    return JsonValue::parse(ToJson(value, settings));
}

}  // namespace Platform::Json
