#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Platform/Json/JsonResult.h"

namespace Tarnwick::Quillmoor::ContentDelivery {

class ContentDefinition;

// The content one live-operations configuration asks for.
class ContentConfig {
public:
    ContentConfig() = default;
    ContentConfig(std::string id, std::vector<std::shared_ptr<ContentDefinition>> content);

    // "id" and "content" are required, and so are the members of every definition.
    static Platform::Json::JsonResult<ContentConfig> FromJson(const Platform::Json::JsonValue& json);
    [[nodiscard]] Platform::Json::JsonValue ToJson() const;

    [[nodiscard]] const std::string& Id() const { return id_; }
    // Shared with the controller's lookup, which marks what was downloaded.
    [[nodiscard]] const std::vector<std::shared_ptr<ContentDefinition>>& Content() const { return content_; }

private:
    std::string id_;
    std::vector<std::shared_ptr<ContentDefinition>> content_;
};

}  // namespace Tarnwick::Quillmoor::ContentDelivery
