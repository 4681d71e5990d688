#pragma once

#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Platform/Json/JsonResult.h"

namespace Tarnwick::Quillmoor::ContentDelivery {

// One piece of downloadable content and the variant of it to use. Available is not part of the JSON: it
// turns true once the variant's assets were downloaded.
class ContentDefinition {
public:
    ContentDefinition() = default;
    ContentDefinition(std::string uniqueContentId, std::string variant);

    // Both members are required; a missing or null one fails the read.
    static Platform::Json::JsonResult<ContentDefinition> FromJson(const Platform::Json::JsonValue& json);
    [[nodiscard]] Platform::Json::JsonValue ToJson() const;

    // The asset key of the content.
    [[nodiscard]] const std::string& UniqueContentId() const { return uniqueContentId_; }
    // The label of the variant's assets.
    [[nodiscard]] const std::string& Variant() const { return variant_; }
    [[nodiscard]] bool Available() const { return available_; }
    void SetAvailable(bool available) { available_ = available; }

    friend bool operator==(const ContentDefinition&, const ContentDefinition&) = default;

private:
    std::string uniqueContentId_;
    std::string variant_;
    bool available_ = false;
};

}  // namespace Tarnwick::Quillmoor::ContentDelivery
