/*
 * Reads and writes a configuration's id and its list of content definitions. Reading checks the
 * shape from the outside in and stops at the first problem, so a caller gets either a complete
 * configuration or one error.
 */
#include "Quillmoor/ContentDelivery/ContentConfig.h"

#include <utility>

#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/ContentDelivery/ContentDefinition.h"
#include "Quillmoor/ContentDelivery/JsonMembers.h"

namespace Tarnwick::Quillmoor::ContentDelivery {

using Detail::RequiredString;
using Platform::Json::JsonError;
using Platform::Json::JsonValue;

ContentConfig::ContentConfig(std::string id, std::vector<std::shared_ptr<ContentDefinition>> content)
    : id_(std::move(id)), content_(std::move(content)) {}

Platform::Json::JsonResult<ContentConfig> ContentConfig::FromJson(const JsonValue& json) {
    if (!json.is_object()) {
        return JsonError{"a content configuration is not an object", {}, {}};
    }
    auto id = RequiredString(json, "id");
    if (!id) {
        return id.Error();
    }
    const JsonValue* content = Platform::Json::FindMember(json, "content");
    // An absent member and an explicit null give the same error, whereas an empty array is
    // accepted and yields a configuration without content.
    if (content == nullptr || content->is_null()) {
        return JsonError{"Required property 'content' not found in JSON.", "content", {}};
    }
    if (!content->is_array()) {
        return JsonError{"'content' is not an array.", "content", {}};
    }
    std::vector<std::shared_ptr<ContentDefinition>> definitions;
    for (std::size_t index = 0; index < content->size(); ++index) {
        auto definition = ContentDefinition::FromJson((*content)[index]);
        if (!definition) {
            auto error = definition.Error();
            // Puts the element's position before the inner path: "variant" in the third element
            // becomes "content[2].variant", and an empty inner path leaves just "content[2]".
            error.path =
                "content[" + std::to_string(index) + "]" + (error.path.empty() ? "" : "." + error.path);
            return error;
        }
        definitions.push_back(std::make_shared<ContentDefinition>(std::move(*definition)));
    }
    return ContentConfig(std::move(*id), std::move(definitions));
}

JsonValue ContentConfig::ToJson() const {
    JsonValue json = JsonValue::object();
    json["id"] = id_;
    JsonValue content = JsonValue::array();
    // Every pointer in content_ must be set, since each is dereferenced here; FromJson only adds
    // set ones.
    for (const auto& definition : content_) {
        content.push_back(definition->ToJson());
    }
    json["content"] = std::move(content);
    return json;
}

}  // namespace Tarnwick::Quillmoor::ContentDelivery
