/*
 * Turns JSON text into the object model and back, and looks members up by name. Parsing takes two
 * steps: the text becomes a tape, then a JsonReader walks that tape to build the value. Dumping
 * runs a JsonWriter over the value into a string.
 */
#include "Platform/Json/JsonValue.h"

#include "Platform/Core/AsciiCase.h"
#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonTape.h"
#include "Platform/Json/JsonWriter.h"

namespace Platform::Json {

namespace {

template <class J>
J* FindMemberIn(J& object, std::string_view name) {
    if (!object.is_object()) {
        return nullptr;
    }
    using Object = typename std::remove_const_t<J>::object_t;
    using ObjectRef = std::conditional_t<std::is_const_v<J>, const Object&, Object&>;
    // `ObjectRef` carries the constness of `J`, so one body serves both FindMember overloads.
    auto& members = object.template get_ref<ObjectRef>();
    for (auto& [key, value] : members) {
        if (key == name) {
            return &value;
        }
    }
    // A separate pass, so that with members "ID" and "id" a search for "id" finds the exact one
    // even when "ID" is met first.
    for (auto& [key, value] : members) {
        if (EqualsIgnoreAsciiCase(key, name)) {
            return &value;
        }
    }
    return nullptr;
}

}  // namespace

JsonResult<JsonValue> Parse(std::string_view text, const JsonSettings& settings) {
    auto tape = JsonTape::Parse(text, settings.maxDepth);
    if (!tape) {
        return tape.Error();
    }
    JsonValue root;
    JsonReader reader(*tape, settings);
    reader.ReadValue(root);
    return root;
}

std::string Dump(const JsonValue& value, Formatting formatting, int indentSize) {
    JsonSettings settings;
    settings.formatting = formatting;
    settings.indentSize = indentSize;
    std::string out;
    JsonWriter writer(out, settings);
    writer.Value(value);
    return out;
}

const JsonValue* FindMember(const JsonValue& object, std::string_view name) {
    return FindMemberIn(object, name);
}

JsonValue* FindMember(JsonValue& object, std::string_view name) {
    return FindMemberIn(object, name);
}

}  // namespace Platform::Json
