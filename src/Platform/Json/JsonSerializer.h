#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonConverter.h"
#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonResult.h"
#include "Platform/Json/JsonSettings.h"
#include "Platform/Json/JsonTape.h"
#include "Platform/Json/JsonWriter.h"

namespace Platform::Json {

// Typed reading and writing without an intermediate object model: text is parsed into a flat token tape
// and read straight into members; writing goes straight into the output string.

template <HasJsonConverter T>
std::string ToJson(const T& value, const JsonSettings& settings = {}) {
    std::string out;
    JsonWriter writer(out, settings);
    JsonConverter<T>::Write(writer, value);
    return out;
}

template <HasJsonConverter T>
void AppendJson(std::string& out, const T& value, const JsonSettings& settings = {}) {
    JsonWriter writer(out, settings);
    JsonConverter<T>::Write(writer, value);
}

// Reads a whole document into `target`, which keeps whatever the text does not mention. Fails on
// malformed text, on a null document for a type that cannot be absent, and on values of the wrong kind.
template <HasJsonConverter T>
JsonResult<void> PopulateFromTape(const JsonTape& tape, T& target, const JsonSettings& settings = {}) {
    JsonReader reader(tape, settings);
    if constexpr (!Nullable<T>) {
        if (reader.PeekNull()) {
            return JsonError{"expected a value, found null", {}, {}};
        }
    }
    if (!JsonConverter<T>::Read(reader, target) || reader.Failed()) {
        return reader.Error() ? *reader.Error() : JsonError{"the document could not be read", {}, {}};
    }
    return {};
}

template <HasJsonConverter T>
JsonResult<void> PopulateFromJson(std::string_view text, T& target, const JsonSettings& settings = {}) {
    auto tape = JsonTape::Parse(text, settings.maxDepth);
    if (!tape) {
        return tape.Error();
    }
    return PopulateFromTape(*tape, target, settings);
}

// A new T (built by its default constructor) filled from the text.
template <HasJsonConverter T>
requires std::is_default_constructible_v<T> JsonResult<T> FromJson(std::string_view text,
                                                                   const JsonSettings& settings = {}) {
    T value{};
    if (auto result = PopulateFromJson(text, value, settings); !result) {
        return result.Error();
    }
    return value;
}

template <HasJsonConverter T>
requires std::is_default_constructible_v<T> JsonResult<T> FromJsonValue(const JsonValue& value,
                                                                        const JsonSettings& settings = {}) {
    const JsonTape tape = JsonTape::FromValue(value);
    T result{};
    if (auto populated = PopulateFromTape(tape, result, settings); !populated) {
        return populated.Error();
    }
    return result;
}

}  // namespace Platform::Json
