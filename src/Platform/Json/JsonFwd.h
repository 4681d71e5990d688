#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Platform::Json {

// The JSON object model: member order is kept, integers stay exact 64-bit values.
using JsonValue = nlohmann::ordered_json;

class JsonReader;
class JsonWriter;
class JsonTape;
class ExtensionData;
struct JsonSettings;
struct JsonError;
template <class T>
class ClassContract;

}  // namespace Platform::Json
