/*
 * Reads and writes the id and variant of one piece of content. The members are checked in that
 * order, so when both are missing the error names the id.
 */
#include "Quillmoor/ContentDelivery/ContentDefinition.h"

#include <utility>

#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/ContentDelivery/JsonMembers.h"

namespace Tarnwick::Quillmoor::ContentDelivery {

using Detail::RequiredString;
using Platform::Json::JsonError;
using Platform::Json::JsonValue;

ContentDefinition::ContentDefinition(std::string uniqueContentId, std::string variant)
    : uniqueContentId_(std::move(uniqueContentId)), variant_(std::move(variant)) {}

Platform::Json::JsonResult<ContentDefinition> ContentDefinition::FromJson(const JsonValue& json) {
    if (!json.is_object()) {
        return JsonError{"a content definition is not an object", {}, {}};
    }
    auto id = RequiredString(json, "uniqueContentId");
    if (!id) {
        return id.Error();
    }
    auto variant = RequiredString(json, "variant");
    if (!variant) {
        return variant.Error();
    }
    // Availability starts as false whatever the JSON says, as the constructor does not take it.
    return ContentDefinition(std::move(*id), std::move(*variant));
}

// Writes just the two members FromJson requires, so a definition that was marked available comes
// back unmarked after a round trip.
JsonValue ContentDefinition::ToJson() const {
    JsonValue json = JsonValue::object();
    json["uniqueContentId"] = uniqueContentId_;
    json["variant"] = variant_;
    return json;
}

}  // namespace Tarnwick::Quillmoor::ContentDelivery
