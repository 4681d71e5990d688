/*
 * Turns BuildInfo into JSON text and back. ToJson and ReadFact are the two halves of one rule: an
 * absent fact is written as null, and null or a missing member is read as an absent fact, so
 * absence survives the round trip. Deserialize narrows its input step by step, from blank text to
 * parsed JSON to object, before it reads the facts.
 */
#include "Quillmoor/BuildPipeline/BuildInfoSerializer.h"

#include <nlohmann/json.hpp>

#include "Common/Interfaces/SerializationException.h"
#include "Common/Utility/StringExtensions.h"
#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::BuildPipeline::Runtime {

using Platform::Json::JsonValue;
using Tarnwick::BuildPipeline::Engine::Runtime::BuildInfo;
using Tarnwick::Interfaces::SerializationException;

namespace {

JsonValue ToJson(const Common::Option<std::string>& fact) {
    return fact.Match([](const std::string& text) { return JsonValue(text); },
                      [] { return JsonValue(nullptr); });
}

// A string member as a string; numbers and booleans as their JSON text, as a loose reader would.
Common::Option<std::string> ReadFact(const JsonValue& object, std::string_view name) {
    const JsonValue* member = Platform::Json::FindMember(object, name);
    if (member == nullptr || member->is_null()) {
        return {};
    }
    if (member->is_string()) {
        return member->get<std::string>();
    }
    // A build number stored as 42 instead of "42" is read as the text 42.
    if (member->is_number() || member->is_boolean()) {
        return Platform::Json::Dump(*member);
    }
    throw SerializationException("build information member '" + std::string(name) + "' is not a string");
}

}  // namespace

std::string BuildInfoSerializer::Serialize(const BuildInfo& data) const {
    JsonValue object = JsonValue::object();
    // These names must stay the same as the ones Deserialize asks for.
    object["Version"] = ToJson(data.Version());
    object["BuildNumber"] = ToJson(data.BuildNumber());
    object["BuildType"] = ToJson(data.BuildType());
    object["Revision"] = ToJson(data.Revision());
    return Platform::Json::Dump(object, Platform::Json::Formatting::Indented);
}

Common::Option<BuildInfo> BuildInfoSerializer::Deserialize(const std::string& serialized) const {
    // Comes before parsing, because blank text is not valid JSON and would end in the exception
    // below.
    if (Utility::IsNullOrWhiteSpace(serialized)) {
        return {};
    }
    auto parsed = Platform::Json::Parse(serialized);
    if (!parsed) {
        throw SerializationException("build information is not valid JSON: " + parsed.Error().ToString());
    }
    const JsonValue& root = *parsed;
    // Comes before the object check, which would reject null.
    if (root.is_null()) {
        return {};
    }
    if (!root.is_object()) {
        throw SerializationException("build information is not a JSON object");
    }
    // All four arguments have the same type, so the compiler does not notice a swapped order.
    return BuildInfo(ReadFact(root, "Version"), ReadFact(root, "BuildNumber"), ReadFact(root, "BuildType"),
                     ReadFact(root, "Revision"));
}

}  // namespace Tarnwick::Quillmoor::BuildPipeline::Runtime
