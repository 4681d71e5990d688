#pragma once

#include <string>

#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonResult.h"
#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::ContentDelivery::Detail {

// A string member that must be there: missing or null fails the read, as does another kind of value.
inline Platform::Json::JsonResult<std::string> RequiredString(const Platform::Json::JsonValue& json,
                                                              const char* name) {
    const Platform::Json::JsonValue* member = Platform::Json::FindMember(json, name);
    if (member == nullptr || member->is_null()) {
        return Platform::Json::JsonError{
            std::string("Required property '") + name + "' not found in JSON.", name, {}};
    }
    if (!member->is_string()) {
        return Platform::Json::JsonError{std::string("'") + name + "' is not a string.", name, {}};
    }
    return member->get<std::string>();
}

}  // namespace Tarnwick::Quillmoor::ContentDelivery::Detail
